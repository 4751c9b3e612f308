import pytest

from pyvomt.pyqxrx import QxDbLayerTableRecord, Vomt
from qorv_teksty import T
from support.host import ENTER, ESC

CHECKPOINT = "qorv_rename_warstw_debug.txt"


def add_layers(host, *names):
    for name in names:
        host.document.layers.add(name).dxf.flags = 16 if "|" in name else 0


def layers(host):
    """Without the host's own two."""
    names = [layer.dxf.name for layer in host.document.layers]
    assert names[:2] == ["0", "Defpoints"]
    return names[2:]


def text(key, *values):
    return T(f"znw.{key}") % values


def test_a_prefix_skips_what_it_must_and_takes_the_entities_along(host, tmp_path):
    add_layers(host, "sciana", "A - sciana", "okno", "a - łuk", "mapa|drogi")
    line = host.model.add_line((0, 0), (1, 1), dxfattribs={"layer": "okno"})

    shown = host.run("QORV_ZNW", "P", "A - ", ESC, " tak ")

    assert layers(host) == ["sciana", "A - sciana", "A - okno", "A - a - łuk", "mapa|drogi"]
    assert line.dxf.layer == "A - okno"
    assert shown.endswith(
        text("podglad_naglowek")
        + text("podglad_do_przemianowania", 2)
        + "\n   okno  ->  A - okno\n   a - łuk  ->  A - a - łuk"
        + text("podglad_kolizje", 1)
        + text("podglad_kolizja_wiersz", "sciana", "A - sciana", "A - sciana")
        + text("podglad_scalanie_info")
        + text("podglad_pominieto", 3)
        + (text("prompt_potwierdz") + " tak ")
        + text("wynik_naglowek")
        + text("wynik_przemianowano", 2)
        + text("wynik_kolizje", 1)
        + text("msg_gotowe")
    )
    assert (tmp_path / "home" / CHECKPOINT).read_text() == "koniec: zrobione=2\n"


@pytest.mark.parametrize(
    "before, answers, after",
    [
        (["okno", "Okno2", "dach"], ["P", "E-", " okno "], ["E-okno", "Okno2", "dach"]),
        (["aaa-aa", "AA"], [ENTER, " aa ", " b "], ["ba-b", "AA"]),
        (["x_old", "y_old", "y"], ["Z", "_old", ENTER], ["x", "y_old", "y"]),
        (["w1", "w11"], [ENTER, "1", "11"], ["w1", "w1111"]),  # taken when the plan was made
    ],
)
def test_names_match_exactly(host, before, answers, after):
    add_layers(host, *before)
    host.run("QORV_RENAMELAYERS", *answers, "y")
    assert layers(host) == after


@pytest.mark.parametrize(
    "answers, last",
    [
        ([ESC], "msg_anulowano"),
        (["P", "  "], "msg_anulowano"),
        ([ENTER, " "], "msg_anulowano"),
        ([ENTER, "o", ESC], "msg_anulowano"),
        ([ENTER, "o", "o"], "msg_nic_do_zmiany"),
        ([ENTER, "0", "1"], "msg_nic_do_zmiany"),
        ([ENTER, "o", "a", ENTER], "msg_anulowano_nic"),
        ([ENTER, "o", "a", "ta"], "msg_anulowano_nic"),
    ],
)
def test_nothing_changes_without_a_confirmed_plan(host, answers, last):
    add_layers(host, "okno")
    assert host.run("QORV_ZNW", *answers).endswith(text(last))
    assert layers(host) == ["okno"]


@pytest.mark.parametrize("count", [20, 25])
def test_long_lists_are_cut_but_counted_in_full(host, count):
    add_layers(host, *(f"a{i}" for i in range(count + 12)), *(f"b{i}" for i in range(12)))
    host.refuse("setName", times=15)
    shown = host.run("QORV_ZNW", ENTER, "a", "b", "T")
    assert [shown.count(part) for part in ("  ->  ", "już istnieje", "status=")] == [30, 10, 10]
    assert (text("podglad_dalszych", count - 20) in shown) == (count > 20)
    assert text("wynik_nie_udalo", 15) in shown and text("wynik_kolizje", 12) in shown


def test_a_failed_rename_is_reported_and_the_others_go_on(host):
    add_layers(host, "c-", "d-", "a-b", "a--b", "-", "E-", "e", "f-")
    host.refuse("getAt", skip=10, times=1)  # the scan opens all ten first
    host.fail("setName", times=1)
    shown = host.run("QORV_ZNW", ENTER, "-", ENTER, "yes")
    assert layers(host) == ["c-", "d-", "ab", "a--b", "-", "E-", "e", "f"]
    assert shown.split(text("wynik_nie_udalo", 5))[1].split("\n   - ")[1:] == [
        text("blad_nie_otwarto", "c-"),
        "d-: awaria",
        f"a--b: setName status={Vomt.eDuplicateRecordName}",
        f"-: setName status={Vomt.eInvalidInput}",
        f"E-: setName status={Vomt.eDuplicateRecordName}" + text("msg_gotowe"),
    ]


@pytest.mark.parametrize(
    "skip, answers, last",
    [(0, [], "msg_nie_odczytano_warstw"), (1, [], "msg_nie_odczytano_warstw"), (2, ["k", "g", "t"], "msg_brak_zapisu")],
)
def test_a_table_that_will_not_open(host, skip, answers, last):
    add_layers(host, "okno")
    host.refuse("getLayerTable", skip=skip)
    assert host.run("QORV_ZNW", ENTER, *answers).endswith(text(last))


def test_the_scan_passes_over_what_it_cannot_read(host, tmp_path):
    (tmp_path / "home" / CHECKPOINT).mkdir()
    add_layers(host, "a1", "a2", "a3")
    host.fail("start")
    host.fail("isDependent")
    host.refuse("getRecord", skip=2, times=1)
    host.refuse("getName", skip=2, times=1)
    host.run("QORV_ZNW", ENTER, "a", "b", "t")
    assert layers(host) == ["a1", "a2", "b3"]


def test_an_error_keeps_the_earlier_renames_and_says_so(host):
    add_layers(host, "a1", "a2")
    host.fail("getAt", skip=5)
    shown = host.run("QORV_ZNW", ENTER, "a", "b", "t")
    assert shown.endswith(text("msg_blad_ogolny", "HostError", "awaria") + text("msg_blad_undo"))
    assert layers(host) == ["b1", "a2"] and len(host.session.errors) == 1


def test_the_checkpoint_is_on_the_desktop_before_the_host_is_called(host, tmp_path, monkeypatch):
    file, seen = tmp_path / "home" / "Desktop" / CHECKPOINT, []
    file.parent.mkdir()
    add_layers(host, "łuk")
    monkeypatch.setattr(QxDbLayerTableRecord, "setName", lambda *_: seen.append(file.read_text("utf-8")))
    host.run("QORV_ZNW", "P", "A-", ENTER, "t")
    assert seen == ["setName: 'łuk' -> 'A-łuk'\n"]


def test_self_test(host):
    passed, failed, log = host.reload("qorv_znw_impl")._selftest()
    assert (passed, failed, log[-1]) == (6, 0, "  OK  pusty prefiks -> zero zmian")
