import math
from fractions import Fraction

import pytest

import qorv_reaktywne_core
from pyvomt.pyqxrx import result_buffers
from support.host import ENTER, ESC, pick

SQUARE = [(0, 0), (30, 0), (30, 30), (0, 30)]
SQUARE_SUMMARY = "Bokow: 4   Obwod: 120,00 m   Pole: 900,00 m2"
NOT_READ = "\nNie odczytano wierzcholkow. Wskaz zamknieta POLILINIE (LWPOLYLINE) granicy."

typed_or_not = pytest.mark.parametrize("untyped", [False, True])


def plot(host, vertices=SQUARE, close=True, untyped=False):
    """The answer that picks a new polyline, whose vertices may have a bulge."""
    answer = pick(host.model.add_lwpolyline(vertices, "xyb", close=close))
    host.reopen(untyped)
    return answer


def labels(host):
    return [text.dxf for text in host.model.query("TEXT") if text.dxf.text.startswith("d=")]


@typed_or_not
def test_a_square_without_a_window(host, untyped):
    shown = host.run("QORV_GRANICA", plot(host, untyped=untyped), "40,30")
    assert shown.endswith(
        f"\n=== QORV_GRANICA v2026-08-14a ===\n{SQUARE_SUMMARY}   Jedn.: m   Format: stopnie   Skala 1:500"
        "\n(tabela: tak, wykaz wspolrzednych: nie, etykiety bokow: 4)   Cofniesz jednym Undo."
    )
    columns = [
        ["Bok", "1-2", "2-3", "3-4", "4-1", "OBWÓD", "POLE"],
        ["Długość [m]", "30,00", "30,00", "30,00", "30,00", "120,00", "900,00"],
        ["Azymut", "90,00°", "0,00°", "270,00°", "180,00°", "", "m2"],
    ]
    assert host.tables() == [("OPIS GRANICY DZIAŁKI", columns)]
    rules = host.model.query("INSERT").first.block().query("LINE")[-4:]
    assert [rule.dxf.start.x / 1.25 for rule in rules] == pytest.approx([0, 10, 24.4, 34.4])

    placed = [(*label.insert.round(9).vec2, label.rotation % 360, label.height) for label in labels(host)]
    assert placed == [(15, 0.625, 0, 1.25), (29.375, 15, 90, 1.25), (15, 29.375, 0, 1.25), (0.625, 15, 270, 1.25)]
    assert labels(host)[2].text == "d=30,00  Az=270,00°"


@typed_or_not
@pytest.mark.parametrize(
    "vertices, close, summary",
    [
        ([(0, 0, 1), *SQUARE[1:]], True, "Bokow: 4   Obwod: 120,00 m   Pole: 1253,43 m2"),
        ([(0, 30, 1), (30, 30), (30, 0), (0, 0)], True, "Pole: 546,57 m2"),
        ([(0, 0, 1), (20, 0, 1)], True, "Bokow: 2   Obwod: 40,00 m   Pole: 314,16 m2"),
        ([*SQUARE, (0, 5e-8)], False, SQUARE_SUMMARY),
        ([*SQUARE[:3], (0, 30, 1)], False, "Bokow: 3   Obwod: 90,00 m   Pole: 900,00 m2"),
        ([(0, 0), (1, 0), (2, 0)], True, "Pole: 0,00 m2"),
    ],
)
def test_arcs_count_in_the_area_and_chords_in_the_perimeter(host, untyped, vertices, close, summary):
    shown = host.run("QORV_BOUNDARY", plot(host, vertices, close, untyped), ESC)
    assert summary in shown and "(tabela: nie, " in shown
    assert ("NIE jest zamknieta — opisuje 3 bokow" in shown) == ("Bokow: 3   Obwod: 90" in shown)


@typed_or_not
def test_the_area_is_right_to_the_last_digit_in_the_national_grid(host, untyped):
    rings = [[(7500123.45 + x + k * y / 77, 5790456.78 + y + k * x / 91) for x, y in SQUARE] for k in range(1, 13)]
    for ring in rings:
        exact = [(Fraction(x), Fraction(y)) for x, y in ring]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(exact, exact[1:] + exact[:1])) / 2
        shown = host.run("QORV_GRANICA", plot(host, ring, untyped=untyped), ENTER)
        assert f"Pole: {float(area):.2f} m2".replace(".", ",") in shown


@typed_or_not
def test_what_is_no_polyline_is_no_boundary(host, untyped):
    hatch = host.model.add_hatch()
    hatch.paths.add_polyline_path([(x + 100, y + 100) for x, y in SQUARE])
    others = hatch, host.model.add_circle((0, 0), 5), host.model.add_lwpolyline([(1, 1)])
    answers = [ESC, *map(pick, others)]
    host.reopen(untyped)
    for answer in answers:
        assert host.run("QORV_GRANICA", answer).endswith(f"{answer}\n=== QORV_GRANICA v2026-08-14a ==={NOT_READ}")


def test_an_older_polyline_is_read_through_com(host):
    answer = pick(host.model.add_polyline2d(SQUARE, close=True))
    host.reopen(untyped=True)
    assert SQUARE_SUMMARY in host.run("QORV_GRANICA", answer, ENTER)
    host.fail("Area")
    assert "Pole: n/d" in host.run("QORV_GRANICA", answer, "0,0")
    assert host.tables()[0][1][0][-1] == "OBWÓD"
    host.fail("HandleToObject")
    assert f"przez COM. typ=POLYLINE handle={answer[1:]} blad=awaria)" in host.run("QORV_GRANICA", answer)
    host.remove("win32com.client")
    shown = host.run("QORV_GRANICA", answer)
    assert "\n  (COM niedostepny (" in shown and shown.endswith(NOT_READ)


def test_unreadable_vertices_are_reported_once_and_read_through_com(host, monkeypatch):
    monkeypatch.setitem(result_buffers._Value.VIEWS, "rpoint", str)
    shown = host.run("QORV_GRANICA", plot(host, untyped=True), ENTER)
    assert shown.count("\n  (diag DXF grupa10: grp10 typ=_Value repr=<") == 1 and SQUARE_SUMMARY in shown


@pytest.mark.parametrize(
    "unit, azimuths, scale, height, label, corner",
    [
        ("m", "grady", "500", 1.25, "d=1000,00  Az=137,1667g", ["2", "-551,21", "834,37"]),
        ("cm", "dms", "100", 25, "d=10,00  Az=123°27'00\"", ["2", "-5,51", "8,34"]),
        ("mm", "stopnie", "1000", 2500, "d=1,00  Az=123,45°", ["2", "-0,55", "0,83"]),
    ],
)
def test_the_window_chooses_unit_format_and_scale(host, windows, unit, azimuths, scale, height, label, corner):
    far = 1000 * math.sin(math.radians(123.45)), 1000 * math.cos(math.radians(123.45))
    windows.submit("Dalej", {"Jednostka": unit, "Format": azimuths, "Skala": scale}, press=["Wstaw tabelę"])
    host.run("QORV_GRANICA", plot(host, [(0, 0), far, (900, 700), (0, 0)], close=False), "0,0")

    ((title, columns),) = host.tables()
    assert (title, columns[0]) == ("WYKAZ WSPÓŁRZĘDNYCH", ["Nr", "1", "2", "3"])
    assert [column[2] for column in columns] == corner
    texts = host.model.query("TEXT")
    assert [text.dxf.text for text in texts][:4] == ["1", "2", "3", label]
    assert {text.dxf.height for text in texts} == {height}


def test_cancelling_the_window(host, windows):
    windows.submit("Anuluj")
    assert host.run("QORV_GRANICA") == "\nAnulowano."


def test_both_tables_turn_red_when_the_boundary_has_changed(host, windows):
    answer = plot(host)
    windows.submit("Dalej", press=["Etykietuj"])
    shown = host.run("QORV_GRANICA", answer, "40,30", "40,0")
    assert "Jedn.: m   Format: grady   Skala 1:500\n(tabela: tak, wykaz wspolrzednych: tak, etykiety bokow: 0)" in shown
    links = [qorv_reaktywne_core.link_of(table)[:3] for table in host.model.query("INSERT")]
    assert links == [("GRANICA", [answer[1:]], None)] * 2

    for corner, colour in ((30, 30), 256), ((31, 30), 1):
        host.model[0][2] = corner
        host.reopen(untyped=True)
        host.run("QORV_ODSWIEZ")
        assert [table.dxf.color for table in host.model.query("INSERT")] == [colour, colour]


def test_the_description_does_without_links_numbers_and_rotation(host, windows):
    host.remove("qorv_reaktywne_core", "qorv_opis_core")
    host.fail("setRotation")
    host.refuse("appendQxDbEntity", times=1)
    windows.submit("Dalej")
    shown = host.run("QORV_GRANICA", plot(host), "40,30", "40,0")
    assert "(tabela: tak, wykaz wspolrzednych: tak, etykiety bokow: 3)" in shown
    contexts = {context for context, _ in host.session.errors}
    assert contexts == {"QORV_GRANICA.reakt", "QORV_GRANICA.reakt-wykaz", "QORV_GRANICA.numeruj"}

    host.refuse("rysuj_tabele_anchor")
    windows.submit("Dalej")
    assert "(tabela: nie, wykaz wspolrzednych: nie, " in host.run("QORV_GRANICA", plot(host), "40,30", "40,0")
