import time

import numpy as np
import pytest

from pyvomt.pyqxrx import QxDbObjectId
from support.host import ENTER, ESC

BASE = "QORV_RZEDNE_BAZA"
UPDATE = "QORV_RZEDNE_AKTUALIZUJ"
SECTION_IN_CM = ("QORV_RZEDNE", ENTER, ENTER, "20", ENTER)


def values(host):
    """What each marker shows, from left to right."""
    markers = sorted(host.model.query("INSERT"), key=lambda marker: marker.dxf.insert.x)
    return [marker.block().query("TEXT").first.dxf.text for marker in markers]


def numbers(entity):
    match entity.dxftype():
        case "LWPOLYLINE":
            return np.ravel(entity.get_points("xy"))
        case "SOLID":
            return np.ravel([entity[i].vec2 for i in range(4)])
        case "CIRCLE":
            return [*entity.dxf.center.vec2, entity.dxf.radius]
    return [*entity.dxf.insert.vec2, entity.dxf.height]


@pytest.fixture
def base(host):
    """A base at y = 100 with two levels; gives the base marker, which the user has since lowered by 50."""
    host.run(*SECTION_IN_CM, "0,100", "10,350", "20,50", ENTER)
    marker = host.model[0]
    marker.dxf.insert = (0, 50)
    return marker


PLAN = [(2.5, 2.5, 6, 2.5), (2.875, 3.125, 2.5)]
SECTION = [(0, 1.5, 0, 3), (0, 3, 4, 3), (0.375, 3.625, 2.5)]


@pytest.mark.parametrize(
    "style, value, figure",
    [
        ("Rzut", "0", [(-1.375, -1.375, 1.375, 1.375), (-1.375, 1.375, 1.375, -1.375), (0, 0, 2.5, 2.5), *PLAN]),
        ("Okrag", "1", [(0, 0, 0.875), (0.62125, 0.62125, 2.5, 2.5), *PLAN]),
        ("Przekroj", "0.0005", [(0, 0, -1.5, 1.5), (0, 0, 1.5, 1.5), *SECTION]),
        ("Przekroj", "0.0004", [(0, 0, -1.5, 1.5, 1.5, 1.5, 0, 0), (0, 0, 1.5, 1.5, 0, 1.5, 0, 0), *SECTION]),
    ],
)
def test_figures(host, style, value, figure):
    host.run("QORV_LEVEL", style, "Reczny", "2,5", "7,8,9", value, ENTER)
    (marker,) = host.model
    assert marker.dxf.insert == (7, 8, 0) and marker.dxf.name.startswith(f"QORV_POZIOM_{style}_M_250_")
    assert [tuple(np.round(numbers(entity), 9)) for entity in marker.block()] == figure


def test_levels_are_measured_from_the_base(host):
    host.document.header["$TEXTSIZE"] = 2.3
    host.document.header["$TILEMODE"] = 0
    shown = host.run("QORV_RZEDNE", ENTER, ENTER, "nan", ENTER, "0,100", "10,350", "20,-20", ESC)
    assert values(host) == ["±0,000", "+2,500", "-1,200"]
    assert host.blocks()[0] == BASE and host.blocks()[1].startswith("QORV_POZIOM_Przekroj_C_230_")
    assert "wstawiono +2,500 (Przekroj)." in shown and "gotowe, znakow: 2.\n[Rzedne] Gdy przesuniesz" in shown

    host.model.add_blockref(BASE, (40, 0))
    shown = host.run("QORV_RZEDNE", "Rzut", "Auto", ESC, "M", "30,103.5", ENTER)
    assert "markera bazy (Y=100.0000).\n[Rzedne] UWAGA: markerow bazy jest 2 " in shown
    assert values(host)[3] == "+3,500"


def test_typed_values(host):
    entries = [" 1,25 ", ENTER, "-0.0005", "1.0005", "1234", "abc", "1e999", ESC]
    answers = [answer for x, entry in enumerate(entries) for answer in (f"{x},0", entry)]
    shown = host.run("QORV_RZEDNE", ENTER, "Reczny", ENTER, *answers, ENTER)
    assert values(host) == ["+1,250", "±0,000", "-0,001", "+1,000", "+1234,000"]
    assert shown.count("Nie rozumiem wartosci") == 2 and shown.endswith("gotowe, znakow: 5.")


@pytest.mark.parametrize("entered", [0, 1, 3, 4])
def test_cancelling_draws_nothing(host, entered):
    assert host.run("QORV_RZEDNE", *[ENTER] * entered, ESC).endswith("\nAnulowano.")
    assert host.blocks() == []


@pytest.mark.parametrize("untyped", [False, True])
def test_values_follow_the_base_of_a_reopened_drawing(host, base, untyped):
    host.document.layers.add("RZEDNE")
    host.model[1].dxf.rotation, host.model[1].dxf.layer = 30, "RZEDNE"
    host.run("QORV_RZEDNE", ENTER, "Reczny", ENTER, "30,250", "2,5", ENTER)
    typed = host.model[-1].dxf.handle
    host.reopen(untyped)

    assert "(Y=50.0000)" in host.run("QORV_RZEDNE", "Okrag", ENTER, "5", "M", "40,51", ENTER)
    shown = host.run(UPDATE)
    assert shown == "\n[Aktualizuj v2026-08-10] przeliczono: skasowano 3, wstawiono 3 z 3 (baza Y=50.0000)."
    assert values(host) == ["±0,000", "+3,000", "±0,000", "+2,500", "+1,000"]
    _, kept, turned, _, circle = host.model
    assert kept.dxf.handle == typed and turned.dxf.rotation == pytest.approx(30)
    assert [marker.dxf.layer for marker in host.model] == ["0", "0", "RZEDNE", "0", "0"]
    assert turned.dxf.name.startswith("QORV_POZIOM_Przekroj_C_2000_")
    assert circle.dxf.name.startswith("QORV_POZIOM_Okrag_M_500_")


def test_the_recompute_needs_levels_and_a_single_base(host, base):
    second = host.model.add_blockref(BASE, (30, 0))
    assert "markerow bazy jest 2 " in host.run(UPDATE)
    assert values(host)[1:3] == ["+2,500", "-0,500"]

    for marker in base, second:
        host.model.delete_entity(marker)
    shown = host.run("QORV_RZEDNE", "Odswiez")
    assert "brak markera bazy" in shown and shown.endswith("z 2 (baza Y=0.0000).")
    assert values(host) == ["#", "#"]

    host.model.delete_all_entities()
    assert "nie znalazlem" in host.run(UPDATE)


def test_which_names_are_markers(host, base):
    host.model.delete_all_entities()
    host.model.add_blockref(BASE, (-1, 0))
    for x, tail in enumerate(["Rzut_X_250", "Rzut_C_abc_1_1", "Rzut_C", "Plan_C_250_1_1", ""]):
        host.document.blocks.new(f"QORV_POZIOM_{tail}").add_text("obcy")
        host.model.add_blockref(f"QORV_POZIOM_{tail}", (x, 100))
    host.document.header["$TEXTSIZE"] = 4
    host.run(UPDATE)
    assert values(host)[1:] == ["+100,000", "+1,000", "obcy", "obcy", "obcy"]
    assert host.model[-1].dxf.name.startswith("QORV_POZIOM_Rzut_C_400_")


def test_a_name_that_the_drawing_holds_is_passed_over(host):
    host.reload("qorv_rzedne_impl")
    for second in range(int(time.time()), int(time.time()) + 120):
        host.document.blocks.new(f"QORV_POZIOM_Rzut_M_100_{second % 1_000_000}_1_R").add_text("obcy")
    host.run("QORV_RZEDNE", "Rzut", "Reczny", "1", "0,0", "7", ENTER)
    assert values(host) == ["+7,000"] and host.model[0].dxf.name.endswith("_2_R")


@pytest.mark.parametrize(
    "fault, call, line",
    [
        ("fail", "Delete", "skasowano 1, wstawiono 1 z 2"),
        ("refuse", "appendQxDbEntity", "skasowano 2, wstawiono 1 z 2"),
        ("fail", "QxDbText", "\n[Aktualizuj BLAD] HostError: awaria"),
    ],
)
def test_a_marker_that_cannot_be_replaced_is_neither_lost_nor_doubled(host, base, fault, call, line):
    host.document.layers.add("RZEDNE")
    for marker in host.model:
        marker.dxf.layer = "RZEDNE"
    getattr(host, fault)(call, times=1)
    assert line in host.run(UPDATE)
    assert values(host) == ["±0,000", "+2,500", "±0,000"]
    assert {marker.dxf.layer for marker in host.model} == {"RZEDNE"}


def test_a_marker_that_cannot_even_be_put_back_is_reported(host, base):
    host.refuse("appendQxDbEntity")
    assert "nie udalo sie przywrocic znacznika w (10.0000, 350.0000)" in host.run(UPDATE)


def test_without_com_markers_are_placed_but_not_recomputed(host):
    host.remove("win32com.client")
    assert "COM" not in host.run(*SECTION_IN_CM, "0,0", "10,100", ENTER)
    assert host.run(UPDATE).startswith("\n[Aktualizuj] BLAD COM: ")
    assert values(host) == ["±0,000", "+1,000"]


def test_an_incomplete_marker_is_no_success(host):
    host.refuse("appendQxDbEntity", skip=4, times=2)
    shown = host.run(*SECTION_IN_CM, "0,100", "10,200", "20,300", ENTER)
    assert "BLAD stawiania markera bazy" in shown and "BLAD wstawiania bloku" in shown and "znakow: 1." in shown
    assert values(host) == ["+2,000"] and len(host.blocks()) == 1


def test_the_window(host, windows):
    windows.submit("Dalej")
    host.run("QORV_RZEDNE", "0,0", "10,100", ENTER)
    typed = {"Wariant": "Okrag (przeciecie linii)", "Wartość": "Reczny (z klawiatury)", "Wysokość": " 3,5 "}
    windows.submit("Dalej", {**typed, "Jednostki": "M"})
    host.run("QORV_RZEDNE", "20,0", "4", ENTER)
    assert [name.split("_")[2:5] for name in host.blocks()[1:]] == [["Przekroj", "C", "250"], ["Okrag", "M", "350"]]
    windows.submit("↻ Odswiez")
    assert "wstawiono 1 z 1" in host.run("QORV_RZEDNE")
    windows.submit("Anuluj")
    assert host.run("QORV_RZEDNE") == "\nAnulowano."


def test_the_native_erase(host, base):
    erase, oid = host.reload("qorv_rzedne_impl")._skasuj, QxDbObjectId(host.session.drawing, base.dxf.handle)
    assert (erase(oid), erase(oid=oid), erase(None), len(host.model)) == (True, False, False, 2)


def test_self_test(host):
    assert host.run("QORV_RZEDNE_TEST") == "\nPODSUMOWANIE: 18/18 PASS"
