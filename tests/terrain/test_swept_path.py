import math
import random

import numpy as np
import pytest
from shapely.geometry import LineString, Point, Polygon

import qorv_przejezdnosc_core as paths

from support.watchdog import bounded

CAR, REFUSE, LORRY = "PO osobowy", "PK smieciarka", "PP0 ciezarowy"
BUS, SEMI = "AP autobus przegubowy", "PN ciezarowy z naczepa"
SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)]


def arc(radius, degrees, step=1):
    angles = np.radians(np.arange(0, degrees + step / 2, step))
    return [(radius * math.cos(a), radius * math.sin(a)) for a in angles]


BEND = [(10, -30), *arc(10, 90), (-30, 10)]


def test_self_test(monkeypatch):
    passed, failed, log = paths.selftest()
    assert (passed, failed, len(log)) == (32, 0, 32)
    assert log[2] == "  OK  okrag: R_tyl ~ sqrt(R^2-L^2)=29.228"
    assert log[11] == "  OK  korytarz 'PN ciezarowy z naczepa': R_zewn>R_wewn"
    monkeypatch.setitem(paths.POJAZDY[CAR], "dl", 6.0)
    passed, failed, log = paths.selftest()
    assert (passed, failed, log[18]) == (31, 1, " FAIL PO: FO+L+RO = dl 6.00 m (pomiar spojny)  -> (5.1, 6.0)")


def test_vehicles_and_corridors():
    assert [name.split()[0] for name in paths.pojazdy_lista()] == ["PO", "PK", "PP0", "A2", "A3", "AP", "PN"]
    assert list(paths.POJAZDY[SEMI].items()) == [
        ("dl", 16.5), ("szer", 2.55), ("L", 3.79), ("FO", 1.45), ("RO", 3.0),
        ("czlon", True), ("L2", 7.23), ("hitch", -0.25),
    ]
    assert paths.korytarz(BUS) == (13.35, 12.0, 7.0, 12.0)
    assert paths.korytarz("PO") is None and paths.szerokosc_korytarza("PO") is None
    assert paths.mie_w_korytarzu("PO", 5, 7) == (None, "brak danych korytarza")
    for inner, outer, fits in (4.85, 7.75, True), (5, 7.75 + 2e-6, False), (4.85 - 2e-6, 7, False):
        assert paths.mie_w_korytarzu(CAR, inner, outer) == (fits, "korytarz Zal.1 R_wewn=4.85..R_zewn=7.75 m")


def test_each_segment_is_divided_evenly_and_keeps_its_corner():
    stations = paths.probkuj_sciezke([[0, 0], (1, 0), (1, 0), (1, 0.5)], krok=0.3)
    assert repr(stations) == "[(0, 0), (0.25, 0.0), (0.5, 0.0), (0.75, 0.0), (1.0, 0.0), (1.0, 0.25), (1.0, 0.5)]"
    assert paths.probkuj_sciezke(SQUARE, -1) == SQUARE
    assert paths.probkuj_sciezke(([1, 2, 3],), 0) == [[1, 2, 3]]


def test_the_swept_result_and_its_overrides():
    s = paths.swept(SEMI, [(0, 0), (30, 0)], override={"szer": 3, "L": None, "FO": 0})
    assert list(s) == ["front", "rear", "rogi", "off_tracking", "szer", "czlon", "meta"]
    assert repr(s["meta"]) == repr(dict(pojazd=SEMI, L=3.79, FO=0, RO=3.0, szer=3, krok=0.379, n=81))
    assert list(s["rogi"]) == ["fl", "fr", "rl", "rr"] and list(s["czlon"]) == ["hitch", "rear2"]
    starts = [track[0] for track in (*s["rogi"].values(), *s["czlon"].values())]
    assert np.allclose(starts, [(0, 1.5), (0, -1.5), (-6.79, 1.5), (-6.79, -1.5), (-3.54, 0), (-10.77, 0)])
    assert paths.POJAZDY[SEMI]["szer"] == 2.55

    short = paths.swept(SEMI, BEND, override={"czlon": False, "L": 1.5})
    assert (short["czlon"], short["meta"]["krok"]) == (None, 0.2)
    assert paths.swept(CAR, [(1, 1), (1, 1)]) is None and paths.swept(CAR, []) is None


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda: paths.swept("PO", BEND), KeyError),
        (lambda: paths.swept(CAR, BEND, override={"czlon": True}), KeyError),
        (lambda: paths.swept(CAR, BEND, 0.5, {"L": math.nan}), ValueError),
        (lambda: paths.swept(CAR, BEND, 0), ZeroDivisionError),
        (lambda: paths.swept(CAR, BEND, 1e-9), MemoryError),
        (lambda: paths.swept(CAR, BEND, 1e-300), MemoryError),
        (lambda: paths.probkuj_sciezke(SQUARE, 2e-5), MemoryError),  # only in the sum of its segments
        (lambda: paths.swept(CAR, [(0, 0), (math.nan, 0)]), ValueError),
        (lambda: paths.swept(CAR, [(0, 0, 0), (9, 0, 0)]), ValueError),
        (lambda: paths.pikietaz(SQUARE, 1e-300), MemoryError),
        (lambda: paths.obwiednia_polygon({"front": SQUARE, "rogi": {"fl": SQUARE[:2]}}), IndexError),
        (lambda: paths.raport_zgodnosci(None, CAR), TypeError),
    ],
)
def test_bad_input_raises(call, error):
    with pytest.raises(error):
        call()


@pytest.mark.parametrize(
    "function, points",
    [
        ("pole_wielokata", [(0, 0), (1e155, 0), (1e155, 1e155), (0, 1e155)]),
        ("pole_wielokata", [(0, 0), (1e308, 1), (-1e308, 1e308), (1e308, -1e308)]),
        ("dlugosc_sciezki", [(0, 0), (1e308, 0), (-1e308, 0)]),
    ],
)
def test_a_measure_beyond_the_range_of_numbers_is_an_error_at_once(function, points):
    with pytest.raises(ValueError, match="wynik poza zakresem liczb"):
        bounded("qorv_przejezdnosc_core", function, points, seconds=1, megabytes=20)


@pytest.mark.parametrize("side", [1e154, 1.3e154])
def test_an_area_that_a_number_holds_is_given_though_its_double_is_not(side):
    square = [(0, 0), (side, 0), (side, side), (0, side)]
    assert paths.pole_wielokata(square) == paths.pole_wielokata(square[::-1] + [square[-1]]) == side * side


@pytest.mark.parametrize("name", paths.POJAZDY)
def test_steady_off_tracking_on_a_circle_is_the_closed_form(name):
    R, vehicle = 25.0, paths.POJAZDY[name]
    squared = R**2 - vehicle["L"] ** 2 + vehicle.get("hitch", 0) ** 2 - vehicle.get("L2", 0) ** 2
    s = paths.swept(name, arc(R, 300, step=0.1))
    assert s["off_tracking"] == pytest.approx(R - math.sqrt(squared), abs=0.015)


def test_the_run_in_is_not_off_tracking_and_an_early_bend_is():
    for name in LORRY, SEMI, BUS:
        assert paths.swept(name, [(i / 10, 0) for i in range(300)])["off_tracking"] < 1e-9
    assert round(paths.swept(LORRY, [(0, 0), (2, 0), (2, 30)])["off_tracking"], 2) == 3.29


def test_off_tracking_and_the_apex_agree_with_shapely_on_paths_that_cross_themselves():
    rng = random.Random(1)
    for _ in range(8):
        s = paths.swept(LORRY, [(rng.uniform(0, 40), rng.uniform(0, 40)) for _ in range(6)])
        guide = LineString([s["rear"][0], *s["front"]])
        offsets = [guide.distance(Point(p)) for p in s["rear"]]
        assert s["off_tracking"] == pytest.approx(max(offsets))
        apex = max(range(21, len(offsets)), key=offsets.__getitem__)
        assert paths.sylwetka_pojazdu(s) == paths.sylwetka_pojazdu(s, sorted({0, apex, len(offsets) - 1}))


@pytest.mark.parametrize("east, north", [(0, 0), (7_500_000.3, 5_790_000.7)])
def test_the_ring_of_a_slanted_straight_is_a_plain_band(east, north):
    s = paths.swept(REFUSE, [(east, north), (east + 30, north + 40)])
    ring = paths.obwiednia_polygon(s)
    assert ring == [*s["rogi"]["fl"], *reversed(s["rogi"]["fr"]), s["rogi"]["fl"][0]]
    assert paths.pole_wielokata(ring) == pytest.approx(50 * 2.55, abs=1e-6)


@pytest.mark.parametrize("mirror, left, right", [(1, "rl", "fr"), (-1, "fl", "rr")])
def test_in_a_bend_the_rear_cuts_in_and_the_front_swings_out(mirror, left, right):
    s = paths.swept(CAR, [(x, mirror * y) for x, y in arc(10, 180)])
    ring = paths.obwiednia_polygon(s)
    assert (ring[120], ring[-122]) == (s["rogi"][left][120], s["rogi"][right][120])


def test_nothing_to_measure():
    assert paths.obwiednia_polygon(None) == paths.obwiednia_polygon({}) == paths.sylwetka_pojazdu(None) == []
    assert repr((paths.pole_wielokata(SQUARE[:2]), paths.dlugosc_sciezki([(1, 1)]))) == "(0.0, 0)"
    assert paths.pikietaz(SQUARE, 0) == paths.pikietaz(SQUARE[:1], 5) == []


def test_the_outline_of_a_car():
    s = paths.swept(CAR, [(0, 0), (10, 0)])
    (outline,) = paths.sylwetka_pojazdu(s, stacje=[-1, 0, 10**30])
    assert list(outline) == ["obrys", "kola", "detal", "naczepa"] and outline["naczepa"] is None
    left = [(-4.2, 0.925), (0.2525, 0.925), (0.9, 0.2775)]
    assert np.allclose(outline["obrys"], [*left, *((x, -y) for x, y in reversed(left)), left[0]])
    assert np.allclose(outline["detal"], [(-0.3, 0.8325), (-0.3, -0.8325)])
    wheel = np.array([(-0.375, -0.14), (0.375, -0.14), (0.375, 0.14), (-0.375, 0.14), (-0.375, -0.14)])
    assert np.allclose(outline["kola"], [wheel + (x, y) for x in (0, -2.99) for y in (0.785, -0.785)])


def test_in_a_bend_an_outline_stands_on_its_computed_axles():
    s, i = paths.swept(SEMI, BEND), 170
    (outline,) = paths.sylwetka_pojazdu(s, [i])
    assert np.allclose(np.array(outline["kola"])[2:, :4].mean(axis=(0, 1)), s["rear"][i])
    assert np.allclose(outline["obrys"][0], s["rogi"]["rl"][i])
    assert math.dist(np.mean(outline["detal"], axis=0), s["front"][i]) == pytest.approx(1.45 - 0.95)
    trailer = LineString([s["czlon"]["hitch"][i], s["czlon"]["rear2"][i]]).buffer(2.55 / 2, cap_style=2)
    assert Polygon(outline["naczepa"]).symmetric_difference(trailer).area < 1e-9

    (along_the_path,) = paths.sylwetka_pojazdu({"front": [(0, 0), (0, 1)], "meta": s["meta"]}, [1])
    assert along_the_path["obrys"][0] == pytest.approx((-1.275, 1 - 6.79))


@pytest.mark.parametrize(
    "ring, obstacles, margin, points, clearance, ok",
    [
        (SQUARE, [[(5, -1), (5, 5)]], 0, [(5, 0)], 0, False),
        (SQUARE, [[(5, 5), (11, 11)]], 0, [(10, 10), (10, 10)], 0, False),
        (SQUARE, [[(12, 0, 7), (12, 10, 7)]], 2, [], 2, True),
        (SQUARE, [[(2, 0), (8, 0)]], 0, [], 0, True),  # along an edge
        (SQUARE, [[(5, -1), (5, 1)], [(4, 4), (6, 6)]], 0, [(5, 0), (4, 4)], 0, False),  # the second wholly inside
        (SQUARE[:-1] + SQUARE, [[(4, 4), (6, 6)]], 0, [(4, 4)], 0, False),  # covered twice
        (SQUARE[:-1], [[(4, 4), (6, 6)]], 0, [], 4, True),  # an open ring has no inside
        (SQUARE, [[(4, 4)]], 0, [], 0, True),
        (SQUARE, None, 1, [], 0, False),
    ],
)
def test_collisions(ring, obstacles, margin, points, clearance, ok):
    found = paths.kolizja(ring, obstacles, margines=margin)
    assert list(found.items()) == [("kolizje", points), ("min_odleg", clearance), ("ok", ok)]


@pytest.mark.parametrize("name", [REFUSE, SEMI])
def test_verdicts_and_clearances_agree_with_shapely(name):
    s, rng = paths.swept(name, [(10, -15), *arc(10, 90, step=3), (-15, 10)]), random.Random(2)
    covered = [Polygon(paths.obwiednia_polygon(s))]
    covered += map(Polygon, zip(*(s["rogi"][corner] for corner in ("fl", "fr", "rr", "rl"))))
    if s["czlon"]:
        covered += [LineString(axis).buffer(2.55 / 2, cap_style=2) for axis in zip(*s["czlon"].values())]

    collisions = 0
    for _ in range(80):
        x, y = rng.uniform(-2, 14), rng.uniform(-2, 14)
        post = [(x, y), (x + rng.uniform(-0.5, 0.5), y + rng.uniform(-0.5, 0.5))]
        gap = min(map(LineString(post).distance, covered))
        line = paths.raport_zgodnosci(s, "inny", przeszkody=[post])[1][-1]
        assert line.startswith(f"Przeswit do przeszkod: {gap:.2f} m" if gap else "KOLIZJA")
        collisions += gap == 0
    assert 10 < collisions < 70


def test_a_wall_that_only_the_trailer_hits_fails_the_report():
    s, wall = paths.swept(SEMI, BEND), [(0, 0), (4.6, 4.6)]
    assert paths.kolizja(paths.obwiednia_polygon(s), [wall])["min_odleg"] == pytest.approx(2.0, abs=0.05)
    ok, lines = paths.raport_zgodnosci(s, SEMI, przeszkody=[wall])
    assert ok is False and lines[3].endswith("(OK)") and lines[-1] == "KOLIZJA z przeszkoda w 1 pkt!"


def test_the_lines_of_the_report():
    s, kerb = paths.swept(REFUSE, [(0, 0), (50, 0)]), [[(0, 2.275), (50, 2.275)]]
    assert paths.raport_zgodnosci({**s, "off_tracking": 1.234}, REFUSE, 0.5, kerb) == (
        True,
        [
            "Pojazd: PK smieciarka",
            "Off-tracking (sciecie zakretu): 1.23 m",
            "Szer. pasa zajetosci ~ 3.78 m (nadwozie 2.55 + off 1.23)",
            "Oficjalny korytarz Zal.1: 4.25 m -> zapas 0.47 m (OK)",
            "Pole zajetosci: 127.5 m2",
            "Przeswit do przeszkod: 1.00 m (OK)",
        ],
    )
    ok, lines = paths.raport_zgodnosci({**s, "off_tracking": 1.8}, REFUSE, przeszkody=[])
    assert (ok, len(lines), lines[3]) == (False, 5, "Oficjalny korytarz Zal.1: 4.25 m -> zapas -0.10 m (PRZEKROCZENIE)")
    ok, lines = paths.raport_zgodnosci(s, REFUSE, 2, kerb)
    assert (ok, lines[-1]) == (False, "Przeswit do przeszkod: 1.00 m (< margines 2.00)")
    ok, lines = paths.raport_zgodnosci({**s, "front": []}, "inny", przeszkody=kerb)
    assert (ok, lines[3:]) == (True, ["Przeswit do przeszkod: 0.00 m (OK)"])


def test_chainage_marks_run_on_round_corners():
    path = [(0, 0), (0, 0), (10, 0), (10, 10)]
    assert paths.pikietaz(path, 10) == [((0, 0), 0, 0), ((10, 0), 10, 0), ((10, 10), 20, math.pi / 2)]
    assert paths.pikietaz(path, co_m=15) == [((0, 0), 0, 0), ((10, 5), 15, math.pi / 2)]
    # Three steps of 0.1 pass the corner by rounding alone.
    assert [angle for *_, angle in paths.pikietaz([(0, 0), (0.3, 0), (0.3, 0.3)], 0.1)] == [0] * 4 + [math.pi / 2] * 3
