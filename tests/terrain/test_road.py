import math
import sys
import types

import numpy as np
import pytest
from pytest import approx

import qorv_drogowe_core as road

from support.watchdog import bounded

PLANE = [(x, y, 0.02 * x + 0.05 * y + 10) for x in range(0, 101, 25) for y in (-10, 0, 10)]
AXIS = [(0, 0), (100, 0)]


def close_to(points):
    return approx(np.array(points))


def test_self_test():
    passed, failed, log = road.selftest()
    assert (passed, failed, log[-1]) == (48, 0, "  OK  teren: 7 probek (-3..3 co 1)")


def test_the_published_tables_are_the_ones_in_use(monkeypatch):
    assert road.klasy_lista() == ["A", "S", "GP", "G", "Z", "L", "D"]
    monkeypatch.setitem(road.KLASY["G"], "pas", 3.0)
    assert " FAIL szer_jezdni G 2 pasy = 7,0 m  -> 6.0" in road.selftest()[2]


@pytest.mark.parametrize(
    "speed, grade, trudne, verdict",
    [(80.0, -7, 0, (True, 7)), (65, 8.1, 0, (False, 8)), (10, 11, 1, (True, 12)), (1e30, 5, 0, (False, 4))],
)
def test_a_grade_takes_the_limit_of_the_nearest_speed(speed, grade, trudne, verdict):
    assert road.pochylenie_ok(speed, grade, trudne=trudne) == verdict


@pytest.mark.parametrize(
    "options, points, labels",
    [
        (
            dict(klasa="A", pasy=4, z_pas_awaryjnym=True),
            [(7.5, -0.1875), (10.5, -0.2625), (11.25, -0.3225), (14.25, -1.3225)],
            {
                "2 x 3.75 m, 2.5%": (3.75, -0.09375),
                "pas awar. 3.00 m": (9, -0.1875),
                "pobocze 0.75 m": (10.875, -0.3225),
                "skarpa 1:3.0": (12.75, -0.8225),
            },
        ),
        (
            dict(klasa="G", pasy=5, z_poboczem=False, z_rowem=True, z_pas_awaryjnym=True, kierunek="wykop"),
            [(8.75, -0.175), (9.25, -0.675), (9.65, -0.675), (10.15, -0.175), (11.65, 0.825)],
            {
                "2.5 x 3.50 m, 2.0%": (4.375, -0.0875),
                "rów h=0.50 🔴approx": (9.45, -0.675),
                "skarpa 1:1.5": (10.9, 0.325),
            },
        ),
        (
            dict(klasa="D", pasy=1, trudne=True, H_skarpy=2, z_poboczem=False, z_rowem=True, kierunek="inny"),
            [(2.25, -0.045), (5.25, -2.045), (5.25, -2.545), (5.65, -2.545)],
            {
                "1 x 2.25 m, 2.0%": (1.125, -0.0225),
                "skarpa 1:1.5": (3.75, -1.045),
                "rów h=0.50 🔴approx": (5.45, -2.545),
            },
        ),
    ],
)
def test_sections(options, points, labels):
    right, texts = road.polprzekroj(**options)
    assert right == close_to([(0, 0), *points])
    assert texts == [(approx(x), approx(y), text) for text, (x, y) in labels.items()]
    left, left_texts = [(-x, y) for x, y in right[:0:-1]], [(-x, y, text) for x, y, text in texts]
    assert road.przekroj_pelny(**options) == (left + right, left_texts + texts)


def test_layers_follow_the_top_surface():
    top = road.nawierzchnia_gorna("G", 2, przechylka=5)
    name, ring, thickness, middle = road.warstwy_konstrukcyjne(top, [])[1]
    assert (name, thickness, middle) == ("w. wiazaca", 0.08, approx(-0.08))
    assert ring == close_to([(-3.5, 0.135), (3.5, -0.215), (3.5, -0.295), (-3.5, 0.055), (-3.5, 0.135)])


@pytest.mark.parametrize("kierunek, area", [("nasyp", 9.945), ("wykop", 12.055)])
def test_earthworks_in_either_direction(kierunek, area):
    line = road.przekroj_pelny("G", 2, kierunek=kierunek)[0]
    assert [road.pole_ziemne(points, kierunek, 1) for points in (line, line[::-1], line[:1])] == approx([area, area, 0])


def test_culvert_records():
    box, pipe = road.przepust_ramka(0, -3, 2, 1.5), road.przepust_rura(1, -2, Dn=1, scianka=0)
    assert box["obrys_ring"] == [(-1.25, -3.25), (1.25, -3.25), (1.25, -1.25), (-1.25, -1.25), (-1.25, -3.25)]
    assert list(box) == ["typ", "swiatlo_ring", "obrys_ring", "pole_swiatla", "dno_y", "gora_y"]
    assert list(pipe) == ["typ", "swiatlo", "obrys", *list(box)[1:]]
    assert pipe["obrys_ring"][::12] == close_to([(1.5, -2), (1, -1.5), (0.5, -2), (1, -2.5), (1.5, -2)])


def test_bill_of_quantities():
    pipe = road.przepust_rura(0, -2, 1) | {"dlugosc_przep": "12"}
    bill = road.pozycje_przedmiaru("G", 2, False, "wykop", 2, [(-5, 0), (5, 0)], [("beton", 0.25)], pipe, 100)
    assert bill == [
        dict(opis="Nawierzchnia: beton (gr. 25 cm)", jm="m3", na_mb=1.75, ilosc=175),
        dict(opis="Roboty ziemne — wykop", jm="m3", na_mb=20, ilosc=2000),
        dict(opis="Przepust rura — dlugosc", jm="m", na_mb=None, ilosc=12),
        dict(opis="Przepust rura (swiatlo 0.79 m2)", jm="szt", na_mb=None, ilosc=1),
    ]
    assert repr([road.przedmiar_suma(bill, jm) for jm in ("m3", "M3")]) == "[2175.0, 0]"

    for record in {"pole_swiatla": math.inf}, {"dlugosc_przep": "nan"}:
        with pytest.raises(ValueError, match="przepustu musza byc skonczone"):
            road.pozycje_przedmiaru("G", 2, przepust=record)

    bare = road.pozycje_przedmiaru("G", 2, punkty=[], przepust={"dlugosc_przep": 0}, dlugosc=-5)
    assert [item["ilosc"] for item in bare] == [0, 0, 0, 0, 1]
    assert bare[-1]["opis"] == "Przepust przepust (swiatlo 0.00 m2)"


@pytest.mark.parametrize(
    "axis, km, used, heights",
    [
        ([(0, 0), (0, 0), (100, 0)], -5, 0, [9.9, 10, 10.1]),  # a doubled first point has no direction
        ([(0, 0), (100, 0), (100, 0)], 150, 100, [11.9, 12, 12.1]),
        ([(0, 0), (10, 0), (10, 10)], 10, 10, [10.1, 10.2, 10.3]),  # a bend belongs to the segment before it
        ([(0, 0), (0, 10)], 4, 4, [10.24, 10.2, None]),
    ],
)
def test_terrain_across_the_axis(axis, km, used, heights):
    line, meta = road.teren_poprzeczny(PLANE, axis, km, polszer=2, ds=2)
    assert line == list(zip([-2, 0, 2], map(approx, heights)))
    assert (meta["km"], meta["z_os"], meta["poza_obrysem"]) == (used, approx(heights[1]), heights.count(None))


def test_terrain_that_gives_no_line():
    meta = dict(km=50, dlugosc_osi=100, z_os=None, poza_obrysem=0, probek=0)
    assert road.teren_poprzeczny(PLANE, AXIS, 50, -1, tris=[]) == ([], meta)
    for points, axis, blad in [
        (PLANE[:2] * 2, [], "za malo punktow TIN (min 3)"),
        (PLANE, AXIS[:1], "os za krotka (min 2 pkt)"),
        (PLANE, AXIS[:1] * 2, "os zerowej dlugosci"),
    ]:
        assert road.teren_poprzeczny(points, axis, 0, 3) == ([], {"blad": blad})


@pytest.mark.parametrize("library", [None, types.ModuleType("qorv_geo_core")])
def test_only_the_terrain_line_needs_the_terrain_library(monkeypatch, library):
    monkeypatch.setitem(sys.modules, "qorv_geo_core", library)
    assert road.szer_jezdni("A", 3) == 11.25
    with pytest.raises(ImportError):
        road.teren_poprzeczny([], [], 0, 0)


@pytest.mark.parametrize(
    "function, arguments, error, message",
    [
        ("polprzekroj", ["g", 2], KeyError, "'g'"),
        ("warstwy_konstrukcyjne", [[]], IndexError, "out of range"),
        ("przepust_rura", [0, 0, 0], ValueError, "Dn musi byc > 0"),
        ("przepust_ramka", [0, 0, 1, -1], ValueError, "B, H musza byc > 0"),
        ("_kolo_pkt", [0, 0, 1, 0], IndexError, "out of range"),
        ("teren_poprzeczny", [PLANE, AXIS, 50, 3, 0], ValueError, "ds musi byc > 0"),
        ("teren_poprzeczny", [PLANE, AXIS, 50, 3, 1e-12], MemoryError, "zbyt wiele"),
        ("teren_poprzeczny", [[(50, 1, math.nan), *PLANE], AXIS, 50, 3], ValueError, "skonczone"),
    ],
)
def test_bad_input_raises(function, arguments, error, message):
    with pytest.raises(error, match=message):
        getattr(road, function)(*arguments)


@pytest.mark.parametrize(
    "function, arguments",
    [
        ("przepust_rura", [0, 0, 1e155]),  # its area
        ("przepust_rura", [0, 0, math.inf]),
        ("przepust_rura", [0, 0, 1, math.nan]),
        ("przepust_ramka", [0, 0, 1e200, 1e200]),
        ("przepust_ramka", [0, 0, 1, 1, math.inf]),
        ("przepust_ramka", [1.7e308, 0, 1e308, 1]),  # its ring
    ],
)
def test_a_culvert_beyond_the_range_of_numbers_is_refused_at_once(function, arguments):
    with pytest.raises(ValueError, match="przepustu musza byc skonczone"):
        bounded("qorv_drogowe_core", function, *arguments, seconds=1, megabytes=20)
