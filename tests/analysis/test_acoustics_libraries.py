import pytest

import qorv_akustyka_core as core
import qorv_akustyka_dane as data


def room(alfa):
    return [(100, [alfa] * 6)]


@pytest.mark.parametrize(
    "surfaces, options, method, times",
    [
        (room(0.1), {}, "sabine", [1.6036, 1.5972, 1.5784, 1.5421, 1.4531, 1.2123]),
        (room(0.5), {}, "eyring", [0.2321, 0.2320, 0.2316, 0.2308, 0.2287, 0.2218]),
        ([], {}, "sabine", [402.5, 201.25, 80.5, 36.5909, 14.9074, 4.9085]),
        ([], {"metoda": "eyring"}, "eyring", [None] * 6),
    ],
)
def test_times_with_air(surfaces, options, method, times):
    rt, meta = core.rt60(100, surfaces, **options)
    assert rt == pytest.approx(times, abs=5e-5) and meta["metoda"] == method


@pytest.mark.parametrize(
    "surfaces, options, method, times",
    [
        (room(0.2), {}, "sabine", [0.805] * 6),
        ([(100, [0, 0.1, 0.1, 0.1, 0.1, 1, "ignored"])], {}, "eyring", [None, *[1.5281] * 4, None]),
        (room("0.1"), {"metoda": "Eyring"}, "Eyring", [1.61] * 6),
        (room(0.1), {"chlonnosc_dodatkowa": [10] * 6}, "sabine", [0.805] * 6),
        (room(0.1), {"chlonnosc_dodatkowa": [10] * 6, "metoda": "eyring"}, "eyring", [1.5281] * 6),
        (room(0.5), {"chlonnosc_dodatkowa": ["never read"]}, "eyring", [0.23227] * 6),
        ([], {"chlonnosc_dodatkowa": []}, "sabine", [None] * 6),
    ],
)
def test_times_without_air(surfaces, options, method, times):
    rt, meta = core.rt60(100, surfaces, uwzglednij_powietrze=False, **options)
    assert rt == pytest.approx(times, abs=5e-5) and (meta["metoda"], meta["powietrze"]) == (method, None)


def test_the_record_and_the_single_steps():
    surfaces = [(60, [0.25] * 6), (20, [0.125] * 6)]
    _, meta = core.rt60(100, surfaces, chlonnosc_dodatkowa=[5] * 6)
    assert list(meta) == ["metoda", "V", "S_total", "A", "alfa_sred", "powietrze"]
    assert repr((meta["V"], meta["S_total"])) == "(100, 80.0)"
    assert meta["A"] == core.chlonnosc_pasma(powierzchnie=surfaces) == [17.5] * 6
    assert (meta["alfa_sred"], 80) == core.alfa_srednie(surfaces) == ([0.21875] * 6, 80)
    assert meta["powietrze"] == core.chlonnosc_powietrza(100) == pytest.approx([0.04, 0.08, 0.2, 0.44, 1.08, 3.28])

    assert core.alfa_srednie([(-5, [0.5] * 6)]) == ([0] * 6, 0)
    assert core.chlonnosc_powietrza(V=10, m_pasma=[0.5] * 6) == [20] * 6
    assert core.rt60_sabine(100, A_pasma=[0, *[5] * 5], chlonnosc_dodatkowa=[0, *[5] * 5]) == [None, *[1.61] * 5]
    assert core.rt60_eyring(100, 100, [0.5, 0.5], powietrze=[0, 10]) == pytest.approx([0.23227, 0.20299], abs=1e-5)


@pytest.mark.parametrize(
    "function, arguments, error",
    [
        (core.rt60, (100, [(1, [0.1] * 6, 3)]), ValueError),
        (core.rt60, (100, [(1, [0.1] * 5)]), IndexError),
        (core.rt60, (100, room("abc")), ValueError),
        (core.rt60, ("100", room(0.1)), TypeError),
        (core.rt60_eyring, (100, 100, [0.5] * 6, [1]), IndexError),
        (data.prog_dla, ("Hala basenowa", None), TypeError),
    ],
)
def test_malformed_input_raises(function, arguments, error):
    with pytest.raises(error):
        function(*arguments)


def test_thresholds():
    def limits(V):
        return [data.prog_dla(typ=name, V=V)["cel"] for name in data.typy_pomieszczen()]

    assert limits(5000) == [0.6, 0.6, 1.5, 1.8, 0.4, 0.6, 1.1, 1.3, 0.8]
    assert limits(5000.1) == [0.6, 0.6, 1.8, 2.2, 0.4, 0.6, 1.1, 1.3, 0.8]
    assert data.prog_dla("biuro open-space", 1) is None
    assert data.PASMA_OCENA == {"T": (1, 5), "T+STI": (1, 5), "AS": (2, 4)}

    keys = "rodzaj", "pasma", "zrodlo", "STI", "cel", "cel_opis", "jednostka"
    for arguments, values in [
        (("Audytorium / aula / sala rozpraw", 1), ("T+STI", (1, 5), "Tabl.1 🟡", 0.6, 0.6, "max T", "s")),
        (("Hala basenowa", 8000), ("T", (1, 5), "Tabl.2", None, 2.2, "max T (V>5000 m3)", "s")),
        (("Call center", None), ("AS", (2, 4), "Tabl.3", None, 1.3, "min A/S", "-")),
    ]:
        assert list(data.prog_dla(*arguments).items()) == list(zip(keys, values))


def test_self_tests(monkeypatch):
    assert core.selftest()[:2] == (8, 0) and data.selftest()[:2] == (26, 0)
    monkeypatch.setitem(data.MATERIALY, "Beton surowy", [1.5] * 6)
    passed, failed, log = data.selftest()
    assert (passed, failed, log[1]) == (25, 1, f" FAIL α 'Beton surowy' ma 6 pasm  -> {[1.5] * 6}")
