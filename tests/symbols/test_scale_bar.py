import tkinter

import numpy as np
import pytest

from qorv_teksty import T
from support.host import ENTER, ESC

DEFAULTS = ("QORV_PODZIALKA", ENTER, ENTER, ENTER, ENTER)
FAILED = "\n[BLAD] Nie udalo sie wstawic podzialki."


def labels(reference):
    return " ".join(text.dxf.text for text in reference.block().query("TEXT"))


def test_the_default_bar(host):
    shown = host.run(*DEFAULTS, "5,6,7")
    assert shown.endswith("\nPodziałka 10 m, 1:100 → 100 mm. Wstawiona jako blok (Model).")
    (reference,) = host.model
    block = reference.block()
    assert (reference.dxf.name, reference.dxf.insert) == ("QORV_PODZIALKA", (5, 6, 0))
    assert {entity.dxf.layer for entity in (reference, *block)} == {"PODZIALKA"}

    fills = [[solid[i].vec2 for i in range(4)] for solid in block.query("SOLID")]
    assert np.allclose(fills, [[(x, 0), (x + 20, 0), (x, 2.5), (x + 20, 2.5)] for x in (0, 40, 80)])
    outline, *lines = block.query("LWPOLYLINE")
    assert outline.closed and outline.get_points("xy") == [(0, 0), (100, 0), (100, 2.5), (0, 2.5)]
    ends = {line.get_points("xy")[1] for line in lines}
    assert ends == {(x, -1.5) for x in range(0, 101, 20)} | {(x, 2.5) for x in range(20, 81, 20)}
    places = [text.dxf.insert.vec2 for text in block.query("TEXT")]
    assert np.allclose(places, [(x, -4.375) for x in (-0.75, 19.25, 39.25, 59.25, 79.25, 99.25, 104)])


@pytest.mark.parametrize(
    "answers, summary, texts, notices, step",
    [
        (("250", "CM", "50", "2.9"), "250 CM, 1:50 → 50 mm", "0 125 250 CM", 0, None),
        (("1", "km", "10000", "4"), "1 km, 1:10000 → 100 mm", "0 0.25 0.5 0.75 1 km", 0, None),
        (("2,5", "ft", "-50", "1"), "2.5 ft, 1:100 → 25 mm", "0 2.5 ft", 0, None),
        (("nan", ENTER, "1e999", "2,5"), "10 m, 1:100 → 100 mm", "0 2 4 6 8 10 m", 3, None),
        (("0", ENTER, "abc", "1e30"), "10 m, 1:100 → 100 mm", "0 2 4 6 8 10 m", 2, None),
        (("10", "m", "200", "20"), "10 m, 1:200 → 50 mm", "0 2 4 6 8 10 m", 0, 4),
        (("10", "m", "1000", "7"), "10 m, 1:1000 → 10 mm", "0 m", 0, 10),
    ],
)
def test_entries_lengths_and_thinning(host, answers, summary, texts, notices, step):
    shown = host.run("QORV_PODZIALKA", *answers, "0,0")
    assert f"Podziałka {summary}." in shown and labels(host.model[0]) == texts
    assert shown.count("niepoprawna liczba") == notices
    assert f"Podpisano co {step}. kreskę" in shown if step else "Podpisano" not in shown


@pytest.mark.parametrize("answers", [("10", "m", "100", "1e9"), ("1e308", "km", "1", "5"), ("10", "m", "1e30", "5")])
def test_an_absurd_bar_is_an_error(host, answers):
    assert "\n[QORV_PODZIALKA BLAD] " in host.run("QORV_PODZIALKA", *answers, "0,0")
    assert host.blocks() == []


@pytest.mark.parametrize("entered", range(5))
def test_cancelling_creates_nothing(host, entered):
    assert host.run("QORV_PODZIALKA", *[ENTER] * entered, ESC).endswith("\nAnulowano.")
    assert "PODZIALKA" not in host.document.layers


def test_each_bar_has_its_own_block_in_the_space_where_the_user_stands(host):
    host.document.blocks.new("QORV_PODZIALKA_2")
    host.document.header["$TILEMODE"] = 0
    assert host.run(*DEFAULTS, "0,0").endswith("(Arkusz (papier)).")
    host.refuse("getAt", skip=1, times=1)  # paper space
    assert host.run(*DEFAULTS, "0,0").endswith("(Model).")
    host.session.drawing.in_viewport = True
    assert host.run(*DEFAULTS, "0,0").endswith("(Model).")
    assert [reference.dxf.name for reference in host.model] == ["QORV_PODZIALKA_1", "QORV_PODZIALKA_3"]
    assert len(host.paper.query("INSERT")) == 1


@pytest.mark.parametrize(
    "skip, times, notices, ending", [(3, 2, 2, "(Model)."), (21, 1, 0, FAILED), (0, 21, 21, FAILED)]
)
def test_refused_entities_are_reported(host, skip, times, notices, ending):
    host.refuse("appendQxDbEntity", skip, times)
    shown = host.run(*DEFAULTS, "0,0")
    assert shown.count("(pominieto element bloku: ") == notices and shown.endswith(ending)
    assert len(host.model) == (ending != FAILED)


def test_the_window_previews_every_change(host, windows):
    @windows.next
    def user(window):
        def hint():
            label = window.widgets(tkinter.Label)[-1]
            return label["text"], label["foreground"]

        assert hint() == ("6 podpisów · na papierze 100 mm", "#087000")
        window.fill("Skala", "200")
        for invalid in "", "0.5", "2,5", "inf", "1e9":
            window.fill("Liczba", invalid)
            assert hint() == (T("podzialka.hint_dodatnie"), "#b00000")
            window.press("Wstaw")
        window.fill("Liczba", "20")
        assert hint() == ("Za gęsto — podpiszę co 4. kreskę (6 z 21).", "#c06000")
        window.fill("Cała", "0,1")
        window.press("km")
        assert hint()[0] == "Za gęsto — podpiszę co 4. kreskę (6 z 21)."
        window.press("Wstaw")

    assert "Podziałka 0.1 km, 1:200 → 500 mm." in host.run("QORV_PODZIALKA", "0,0")
    windows.submit("Anuluj")
    assert host.run("QORV_PODZIALKA") == "\nAnulowano."


def test_self_test(host):
    assert host.run("QORV_PODZIALKA_TEST") == "\nPODSUMOWANIE: 15/15 PASS"
