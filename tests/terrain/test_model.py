import math
import random
import subprocess
import sys
import time

import pytest
from pytest import approx

import qorv_geo_core as geo

RAMP = [(x, y, x) for x in range(11) for y in range(11)]
CORNER = [(0, 0, 0), (2, 0, 2), (0, 2, 2)]
PATH = [(0, 5), (10, 5)]


def mesh_of(points):
    return geo.delaunay([(x, y) for x, y, z in points])


def test_self_test():
    passed, failed, log = geo.selftest()
    assert (passed, failed, log[-1]) == (32, 0, "  OK  kolor_spadku pasma")


@pytest.mark.parametrize(
    "arguments, levels",
    [((-2.5, 2.5, 1), "[-2, -1, 0, 1, 2]"), ((0, 10, 2.5), "[2.5, 5.0, 7.5]"), ((0, 10, 0), "[]"), ((1, 1, 1), "[]")],
)
def test_levels_lie_strictly_inside_and_keep_the_type_of_the_interval(arguments, levels):
    assert repr(geo.poziomy(*arguments)) == levels


def test_a_plane_through_a_corner_cuts_nothing():
    assert [geo.segmenty_konturu(CORNER, [(0, 1, 2)], h) for h in (0, 1, 2)] == [[], [((1, 0), (0, 1))], []]
    assert geo.segmenty_konturu([(0, 0, 0), (1, 0, 1), (0, 1, 2)], [(0, 1, 2)], 1) == []


A, B, C, D = (0, 0), (1, 0), (2, 0), (1, 1)


@pytest.mark.parametrize(
    "segments, polylines",
    [
        ([(C, D), (B, A), (C, B)], [[A, B, C, D]]),
        ([(A, B), (B, D), (D, A)], [[A, B, D, A]]),
        ([(A, B), (B, C), (B, D)], [[A, B, C], [B, D]]),
        ([(A, B), ((1.0000004, 0), C)], [[A, B, C]]),
        ([(A, B), ((1.0000006, 0), C)], [[A, B], [(1.0000006, 0), C]]),
    ],
)
def test_joining(segments, polylines):
    assert geo.lacz_segmenty(segs=segments, tol=1e-6) == polylines


def test_contours_through_measured_points_stay_whole():
    lines, meta = geo.buduj_warstwice(RAMP, dh=1.0)
    assert repr(meta) == "{'n': 121, 'zmin': 0, 'zmax': 10, 'poziomy': 9, 'trojkaty': 200, 'dh': 1.0}"
    assert [len(line) for line in lines[5.0]] == [12] + [2] * 9
    assert [len(line) for line in geo.buduj_warstwice(geo.stozek_wzorcowy(), 2.0)[0][6.0]] == [49, 2, 2]


def test_contours_are_those_of_cutting_level_by_level():
    rng = random.Random(1)
    points = [(rng.uniform(0, 50), rng.uniform(0, 50), rng.randrange(-20, 20) / 4) for _ in range(300)]
    cuts = {h: geo.segmenty_konturu(points, mesh_of(points), h + 0.5e-6) for h in geo.poziomy(-5, 4.75, 0.5)}
    expected = [(h, geo.lacz_segmenty(segments, 0.01)) for h, segments in cuts.items()]
    assert list(geo.buduj_warstwice(points, 0.5, tol=0.01)[0].items()) == expected


def test_a_height_comes_from_the_first_triangle_that_accepts_the_point():
    points = CORNER + [(x, y, 9) for x, y, z in CORNER] + [(4, 0, 0)]
    assert geo.interp_z(points, [(0, 1, 6), (3, 4, 5), (0, 1, 2), "never read"], 1, 0) == 9
    assert [geo.bary_interp_z(CORNER, (0, 1, 2), 1, y) for y in (-1e-9, -1e-8)] == [approx(1), None]


@pytest.mark.parametrize("path", [[(-1, 5), (11, 5), (5, -1e-10), (0, -1e-10), (10, 10)], [(3, 3), (3, 3.1)]])
def test_a_profile_has_the_heights_of_a_scan_in_list_order(path):
    rng = random.Random(2)
    points = [(x, y, rng.uniform(0, 9)) for x, y, z in RAMP] + [(5 + 2e-9, 5, 99.0)]
    triangles = mesh_of(points)
    stations, length = geo.probki_sciezki(path, 0.125)
    series, meta = geo.profil_terenu(points, path, 0.125)
    assert series == [(s, geo.interp_z(points, triangles, x, y)) for s, x, y in stations]
    zs = [z for s, z in series if z is not None]
    assert list(meta) == ["n", "trojkaty", "dlugosc", "probek", "poza_obrysem", "zmin", "zmax", "ds"]
    assert list(meta.values())[2:] == [length, len(series), len(series) - len(zs), min(zs), max(zs), 0.125]


def test_stations_are_running_sums_and_reach_the_end():
    bent = [(0, 0, 7), (0, 0, 8), (6, 0, 9), (6, 0, 9), (6, 4, 0)]
    assert geo.probki_sciezki(bent, 3) == ([(0, 0, 0), (3, 3, 0), (6, 6, 0), (9, 6, 3), (10, 6, 4)], 10)
    assert geo.probki_sciezki([A, B], 0.1)[0][-1][0] == 0.9999999999999999
    assert geo.probki_sciezki([A, (0.3, 0)], 0.1)[0][-2:] == [(0.2, 0.2, 0), (0.3, 0.3, 0)]
    for path, ds in ([], 1), ([A, A], 1), ([A, B], 0):
        assert geo.probki_sciezki(path, ds) == ([], 0)


def test_unusable_input_is_reported_in_the_result():
    two, blad = [(0, 0, 1), (1, 1, 2), (0, 0, 3)], "za malo punktow (min 3)"
    assert geo.buduj_warstwice(two, 1) == ({}, dict(n=2, zmin=None, zmax=None, poziomy=0, trojkaty=0, dh=1, blad=blad))
    assert geo.profil_terenu(two, PATH, 1) == ([], dict(n=2, blad=blad))
    assert geo.kubatura(two, 0) == dict(blad=blad)
    assert geo.profil_terenu(RAMP, PATH, 0) == ([], dict(n=121, trojkaty=200, blad="sciezka za krotka / ds<=0"))


@pytest.mark.parametrize(
    "line, point",
    [
        ("1;100,5;200,25;5;", (100.5, 200.25, 5)),
        ("100,5\t 200 \t5", (100.5, 200, 5)),
        ("100.0, 200.0,\u00a05.0", (100, 200, 5)),
        ("100,5,200,25,5,0", (5, 200, 25)),
        ("P12 1_00 +2e2 .5 żuraw\udc80", (100, 200, 0.5)),
        ("1 100 200 -inf 7 # pikieta", (100, 200, -math.inf)),
        ("1 100,5;200,25;5", None),
        ("  // 1 2 3", None),
    ],
)
def test_a_line_of_a_point_file(line, point):
    assert geo.parse_xyz_text(text=line)[0] == ([point] if point else [])


def test_the_report_of_a_point_file():
    text = "X Y Z\r\n1 1 2 3\r4 5 6\u2028\x85# 1 2 3\x1c7 8 9\n"
    assert geo.parse_xyz_text(text)[1] == dict(linii=6, ok=3, pominieto=3, kolumny="nr X Y Z")
    assert [geo.parse_xyz_text(text)[1]["kolumny"] for text in ("", "1 2 3")] == [None, "X Y Z"]


def plain_point_text(text):
    """The rules of a point file as they read, line by line, without the speed of the library."""
    points, report = [], dict(linii=0, ok=0, pominieto=0, kolumny=None)
    for line in text.splitlines():
        report["linii"] += 1
        line = line.strip()
        if ";" in line:
            fields = [field.replace(",", ".") for field in line.split(";")]
        elif "\t" in line:
            fields = [field.replace(",", ".") for field in line.split("\t")]
        elif "," in line and not any(c.isspace() for c in line):
            fields = line.split(",")
        else:
            fields = [field.strip(",;").replace(",", ".") for field in line.split()]
        numbers = [float(field) for field in fields if is_number(field)]
        if not line or line.startswith(("#", "//")) or len(numbers) < 3:
            report["pominieto"] += 1
            continue
        if len(numbers) > 3:
            numbers, report["kolumny"] = numbers[1:], "nr X Y Z"
        report["kolumny"] = report["kolumny"] or "X Y Z"
        points.append(tuple(numbers[:3]))
        report["ok"] += 1
    return points, report


def is_number(field):
    try:
        float(field)
        return True
    except ValueError:
        return False


def mixed_lines(rng, count):
    """Lines of numbers, words and separators of every kind that a point file may hold, in ASCII and beyond."""
    words = ["", "1_0", "+-1", "1e", "-inf", "NaN", "X", "0x1", "#", "//", ",", ";", ".", "2.", "-.5", "żuraw"]
    separators = [" ", "  ", "\t", ";", ",", ", ", "\x1f", "\u00a0", "\u2003"]

    def word():
        if rng.random() < 0.3:
            return rng.choice(words)
        text = f"{rng.uniform(-1e4, 1e4):.{rng.randrange(6)}f}"
        text = text + f"e{rng.randint(-330, 330)}" if rng.random() < 0.1 else text
        return text.replace(".", ",") if rng.random() < 0.3 else text

    def line():
        edge = rng.choice(["", " ", "\t", "\u3000"])
        separator = rng.choice(separators)
        return edge + separator.join(word() for _ in range(rng.randrange(7))) + rng.choice(["", separator, edge])

    return [line() for _ in range(count)]


def test_a_point_file_reads_as_its_rules_say_on_mixed_text():
    rng = random.Random(25)
    breaks = ["\n", "\r\n", "\r", "\v", "\f", "\x1c", "\x1d", "\x1e", "\x85", "\u2028", "\u2029"]
    for _ in range(20):
        lines = mixed_lines(rng, 200)
        text = "".join(line + rng.choice(breaks) for line in lines)
        assert repr(geo.parse_xyz_text(text)) == repr(plain_point_text(text))
        # White space beyond ASCII at the end of each line sends every line along the general path.
        wide = "\n".join(line + "\u2003" for line in lines)
        assert repr(geo.parse_xyz_text(wide)) == repr(geo.parse_xyz_text("\n".join(lines)))


def fastest_of_each(works, turns=3):
    """The best time of each work, the works taking turns so that a change in the machine's load falls on all."""
    took = [math.inf] * len(works)
    for _ in range(turns):
        for i, work in enumerate(works):
            start = time.perf_counter()
            work()
            took[i] = min(took[i], time.perf_counter() - start)
    return took


@pytest.mark.parametrize("unit, end", [("100.25{0}200.5{0}", "\n"), ("100.25{0}200.5{0}5.75{0}", "")],
                         ids=["many lines of two numbers, which make no point", "one line"])
def test_a_point_file_with_spaces_beyond_ascii_reads_nearly_as_fast_as_ascii(unit, end):
    """No-break spaces between the numbers cost at most about twice what plain spaces do."""
    size = 20_000_000
    texts = []
    for space in " ", "\u00a0":
        piece = unit.format(space) + end
        texts.append(piece * (size // len(piece.encode())))
    assert geo.parse_xyz_text(texts[1])[0] == geo.parse_xyz_text(texts[0])[0]
    ascii, beyond = fastest_of_each([lambda text=text: geo.parse_xyz_text(text) for text in texts])
    assert beyond < 2.5 * ascii + 0.01, (ascii, beyond)


def test_a_point_file_takes_memory_in_proportion_to_its_text():
    script = """
import resource, sys
import qorv_geo_core as geo

def parsed_and_grown(text):
    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    points, report = geo.parse_xyz_text(text)
    return points, report, (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - before) * 1024

one_line = "1 " * 50_000_000
points, report, grown = parsed_and_grown(one_line)
assert points == [(1, 1, 1)] and report["kolumny"] == "nr X Y Z", report
assert grown < len(one_line) / 10, grown
del one_line

grid = "".join(f"{i} {7400000 + i % 1000:.2f} {5500000 + i // 1000:.2f} 200.{i % 100:02}\\n" for i in range(1_000_000))
points, report, grown = parsed_and_grown(grid)
assert report["ok"] == 1_000_000 and points[-1] == (7400999, 5500999, 200.99), report
result = sys.getsizeof(points) + sum(sys.getsizeof(p) + sum(map(sys.getsizeof, p)) for p in points)
assert grown < result + 2 * len(grid), (grown, result)
"""
    subprocess.run([sys.executable, "-c", script], check=True)


def test_colours_and_slopes():
    assert [geo.kolor_hipso(t) for t in (-0.3, 0.125, math.nan)] == [(56, 120, 60), (88, 148, 72), (225, 215, 200)]
    assert [geo.kolor_spadku(pct) for pct in (2, 2.001, math.nan)] == [(60, 160, 70), (150, 200, 90), (200, 60, 50)]
    points = [(0, 0, 0), (1, 0, 0.03), (0, 1, -0.04), (2, 0, 5)]
    assert geo.nachylenie(points, (2, 1, 0)) == (approx(5), approx((-0.6, 0.8)))
    assert geo.nachylenie(points, (0, 1, 3)) == (999, (0, 0))


def test_volumes_over_the_callers_own_triangles():
    points = [(0, 0, 3), (9, 0, 0), (0, 6, 0)]
    assert geo.pole_trojkata_2d([(x, y) for x, y, z in points], 2, 1, 0) == 27
    true_area = 2 * geo.powierzchnia_3d(points, [(0, 1, 2)])
    assert true_area == approx(math.hypot(18, 27, 54))
    expected = dict(wykop=16, nasyp=16, netto=0, pole=54, pole_3d=true_area, trojkaty=2, z_ref=1)
    assert geo.kubatura(points, 1, tris=[(0, 1, 2), (2, 0, 1)]) == approx(expected)


def test_a_mountain_is_cut_at_every_centimetre():
    contours, meta = geo.buduj_warstwice([(0, 0, 0), (900, 0, 0), (0, 900, 900)], 0.01)
    assert meta["poziomy"] == len(contours) == 89999
    assert all(len(polylines) == 1 and len(polylines[0]) == 2 for polylines in contours.values())


NOT_FINITE = ValueError, "wspolrzedne musza byc skonczone"
TOO_MANY = MemoryError, "zbyt wiele"


@pytest.mark.parametrize(
    "function, arguments, error, message",
    [
        ("delaunay", [[A, B, (0, math.nan)]], *NOT_FINITE),
        ("dedup_xyz", [[(math.inf, 0, 0)]], *NOT_FINITE),
        ("kubatura", [CORNER + [(1, 1, math.nan)], 0], *NOT_FINITE),
        ("probki_sciezki", [[A, (math.inf, 0)], 1], *NOT_FINITE),
        ("delaunay", [CORNER], ValueError, "too many values"),
        ("dedup_xyz", [[A]], ValueError, "not enough values"),
        ("delaunay", [[A, B, ("0", 1)]], TypeError, "real number"),
        ("parse_xyz_text", [b"1 2 3"], TypeError, "parse_xyz_text"),
        ("kubatura", [CORNER, 0, [(0, 1, 3)]], IndexError, "out of range"),
        ("kubatura", [CORNER, 0, [(0, 1, 2**32 + 2)]], IndexError, "out of range"),
        ("interp_z", [CORNER, [(0, 1, 3)], 0, 0], IndexError, "out of range"),
        ("nachylenie", [CORNER, (0, 1, -1)], IndexError, "out of range"),
        ("stozek_wzorcowy", [0], ValueError, "krok musi byc > 0"),
        ("stozek_wzorcowy", [1e-4], *TOO_MANY),
        ("poziomy", [0, 10, 1e-12], *TOO_MANY),
        ("buduj_warstwice", [RAMP, 1e-5], *TOO_MANY),
        ("buduj_warstwice", [[(0, 0, 0), (10, 0, 0), (0, 10, 1900000)], 0.5], MemoryError, "zbyt wiele poziomow warstwic"),
        ("profil_terenu", [RAMP, PATH, 1e-300], *TOO_MANY),
    ],
)
def test_bad_input_raises(function, arguments, error, message):
    with pytest.raises(error, match=message):
        getattr(geo, function)(*arguments)
