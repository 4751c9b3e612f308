"""The terrain model against CGAL, SciPy, Matplotlib and NumPy, on national-grid points.

The triangulation meets CGAL twice: core to core, where both libraries get the same points as a buffer of doubles
and Python's costs stay outside, and through Python, where our whole call is set against our own core. Each
comparison runs the two in turn, in one process and one thread, and keeps the best time of each.
"""

import array
import io
import itertools
import math
import multiprocessing
import random

import numpy as np
import terrain_peer
from matplotlib.figure import Figure
from scipy.interpolate import LinearNDInterpolator
from scipy.spatial import Delaunay

import qorv_geo_core as geo
from timing import Report, best_time

EAST, NORTH = 7_400_000.0, 5_500_000.0
SIDE = 1000.0
SMALL, LARGE = 100_000, 1_000_000

# Our time over the peer's for the contours and the profile at a million points, as the triangulation before the
# present one gave them here, the larger of two runs: the work that they do on top of it may not get slower.
CONTOURS_BEFORE, PROFILE_BEFORE = 0.17, 0.18


def scattered(count):
    rng = random.Random(1)
    return [(round(EAST + rng.uniform(0, SIDE), 3), round(NORTH + rng.uniform(0, SIDE), 3)) for _ in range(count)]


# The cells (column, row) of a square grid of the given side, in the orders in which surveys read them.
SCANS = {
    "row order": lambda side: ((i, j) for j in range(side) for i in range(side)),
    "column order": lambda side: ((i, j) for i in range(side) for j in range(side)),
    "rows reversed": lambda side: ((side - 1 - i, side - 1 - j) for j in range(side) for i in range(side)),
    "diagonal order": lambda side: ((i, d - i) for d in range(2 * side - 1)
                                    for i in range(max(0, d - side + 1), min(d, side - 1) + 1)),
    "serpentine": lambda side: ((i if j % 2 == 0 else side - 1 - i, j) for j in range(side) for i in range(side)),
}


def grid(count, scan="row order", noise=0.0, seed=0):
    """The first points of a 1 m grid as the scan reads it, each coordinate off by up to `noise` metres."""
    side = math.isqrt(count - 1) + 1
    rng = random.Random(seed)
    return [(EAST + i + rng.uniform(-noise, noise), NORTH + j + rng.uniform(-noise, noise))
            for i, j in itertools.islice(SCANS[scan](side), count)]


def grid_in_row_order(count):
    return grid(count)


def road(across, spacing, every, noise, seed):
    """Cross-sections of a road that winds across the country: `across` points `spacing` metres apart, a section
    every `every` metres of its axis, each coordinate off by up to `noise` metres."""
    def make(count):
        rng = random.Random(seed)
        points, x, y, station, half = [], EAST, NORTH, 0, across // 2
        while len(points) < count:
            heading = 0.6 * math.sin(station / 2000)
            for k in range(-half, half + 1):
                if len(points) < count:
                    points.append((x - spacing * k * math.sin(heading) + rng.uniform(-noise, noise),
                                   y + spacing * k * math.cos(heading) + rng.uniform(-noise, noise)))
            x, y, station = x + every * math.cos(heading), y + every * math.sin(heading), station + every
        return points
    return make


road_sections = road(25, 0.5, 10, 0.005, 3)


def scan_lines(length, noise, seed):
    """Parallel lines 1 m apart, each of `length` points 1 m apart read in turn, as a scanner's, each coordinate
    off by up to `noise` metres."""
    def make(count):
        rng = random.Random(seed)
        return [(EAST + k % length + rng.uniform(-noise, noise), NORTH + k // length + rng.uniform(-noise, noise))
                for k in range(count)]
    return make


def profiles(length, along, apart, noise, seed, zeros=0):
    """Parallel profiles `apart` metres apart, each of `length` points `along` metres apart read in turn, which
    share the profile's northing exactly, as at exact stations, each easting off by up to `noise` metres, to the
    millimetre; then `zeros` points written as 0 0, as missing ones."""
    def make(count):
        rng = random.Random(seed)
        points = [(round(EAST + k % length * along + rng.uniform(-noise, noise), 3), NORTH + k // length * apart)
                  for k in range(count - zeros)]
        return points + [(0.0, 0.0)] * zeros
    return make


def turned(make, degrees):
    """The points of `make` turned about the site's corner, as a survey whose rows run at an angle to the axes."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def points(count):
        return [(EAST + cos * (x - EAST) - sin * (y - NORTH), NORTH + sin * (x - EAST) + cos * (y - NORTH))
                for x, y in make(count)]
    return points


def contour_lines(count):
    """Level curves of a hill, digitised in order: closed curves 2 m apart, a point every metre along each, curve
    after curve from the top down, to the millimetre."""
    points, level = [], 0
    while len(points) < count:
        level += 1
        rise = 2.0 * level
        # The hill's level curves are the star-shaped r = rise * (1 + 0.2 sin 3a + 0.1 cos 5a).
        steps = max(8, round(2 * math.pi * rise * 1.1))
        start = 0.37 * level  # where the digitiser began the curve
        for step in range(min(steps, count - len(points))):
            a = start + 2 * math.pi * step / steps
            r = rise * (1 + 0.2 * math.sin(3 * a) + 0.1 * math.cos(5 * a))
            points.append((round(EAST + r * math.cos(a), 3), round(NORTH + r * math.sin(a), 3)))
    return points


def breaklines_then_scattered(share=0.2, spacing=1.0):
    """That share of the points along breaklines, a point every `spacing` metres of each winding line in turn,
    the lines spread evenly across the site, then the rest scattered over it."""
    def make(count):
        rng = random.Random(4)
        side = math.sqrt(count)  # about a point a square metre, as the scattered points have
        along = math.ceil(side / spacing)
        lines, points = max(1, round(count * share) // along), []
        for line in range(lines):
            y, wave, length = side * (line + 0.5) / lines, rng.uniform(0.5, 2), rng.uniform(20, 60)
            phase = rng.random()
            for k in range(along):
                x = k * spacing
                points.append((round(EAST + x, 3), round(NORTH + y + wave * math.sin(x / length + phase * math.tau), 3)))
        points += [(round(EAST + rng.uniform(0, side), 3), round(NORTH + rng.uniform(0, side), 3))
                   for _ in range(count - len(points))]
        return points
    return make


def copies_of_a_few(count):
    """Each point one of 50 survey stations, measured again and again in no order."""
    rng = random.Random(5)
    stations = [(round(EAST + rng.uniform(0, 100), 3), round(NORTH + rng.uniform(0, 100), 3)) for _ in range(50)]
    return [rng.choice(stations) for _ in range(count)]


def identical(count):
    return [(EAST, NORTH)] * count


def grid_with_copies(count):
    """A grid in row order of half the points, each followed by a copy of the one in its middle."""
    plan = grid_in_row_order(count // 2)
    middle = plan[len(plan) // 2]
    return [point for pair in zip(plan, itertools.repeat(middle)) for point in pair]


def with_zeros(make, seed):
    """The points of `make` whose missing ones, one in ten, were written as 0 0, as some exports of a survey write
    them."""
    def points(count):
        rng = random.Random(1000 + seed)  # apart from the noise's
        return [(0.0, 0.0) if rng.random() < 0.1 else point for point in make(count)]
    return points


def missing_as_zeros(noise, seed):
    """A grid in row order whose missing points were written as 0 0."""
    return with_zeros(lambda count: grid(count, "row order", noise, seed), seed)


KINDS = {"scattered": scattered, "grid in row order": grid_in_row_order}

# Our core's time over the fair peer's at a million points.
FAIR_PEER_LIMITS = {"scattered": 1.3, "grid in row order": 2.5}

# Surveys whose noise breaks the ties of a grid, and a road's sections: our core's time over the fair peer's at a
# million points, and the growth to it from a tenth.
NOISY_KINDS = {
    "1 mm grid in row order": lambda count: grid(count, "row order", 0.001, 11),
    "1 cm grid in row order": lambda count: grid(count, "row order", 0.01, 12),
    "1 mm grid in column order": lambda count: grid(count, "column order", 0.001, 13),
    "road cross-sections": road_sections,
}
NOISY_PEER_LIMIT, NOISY_GROWTH_LIMIT = 2.5, 13

# Every kind of survey that users have: delaunay's time over that of scattered points of the same count, at the
# small size.
SURVEYS = {
    **NOISY_KINDS,
    "10 cm grid in row order": lambda count: grid(count, "row order", 0.1, 14),
    "1 mm grid, rows reversed": lambda count: grid(count, "rows reversed", 0.001, 15),
    "1 mm grid in diagonal order": lambda count: grid(count, "diagonal order", 0.001, 16),
    "1 mm grid, serpentine": lambda count: grid(count, "serpentine", 0.001, 17),
    "1 cm grid, serpentine": lambda count: grid(count, "serpentine", 0.01, 18),
    "contour lines in order": contour_lines,
    "breaklines, then scattered": breaklines_then_scattered(),
    "copies of 50 points": copies_of_a_few,
    "grid with copies of one point": grid_with_copies,
    "grid, missing points as 0 0": missing_as_zeros(0.0, 19),
    "1 mm grid, missing points as 0 0": missing_as_zeros(0.001, 20),
    "road, 13 across at 1 m, a section every 20 m": road(13, 1.0, 20, 0.005, 21),
    "road, 25 across at 0.5 m, every 10 m, 1 cm of noise": road(25, 0.5, 10, 0.01, 22),
    "road, 51 across at 0.5 m, every 5 m": road(51, 0.5, 5, 0.005, 23),
    "road, 101 across at 0.2 m, every 10 m": road(101, 0.2, 10, 0.005, 24),
    "1 mm scan lines of 2,000 points": scan_lines(2000, 0.001, 25),
    "1 mm scan lines of 10,000 points": scan_lines(10_000, 0.001, 26),
    "1 mm grid, rows at 30 degrees": turned(lambda count: grid(count, "row order", 0.001, 27), 30),
    "1 mm scan lines of 2,000 points at 30 degrees": turned(scan_lines(2000, 0.001, 28), 30),
    # Those whose fans reach furthest: scan lines with little noise, two lines whose second is all on the hull, and
    # a road's wide sections.
    "0.1 mm scan lines of 10,000 points": scan_lines(10_000, 0.0001, 29),
    "1 mm scan lines of 50,000 points": scan_lines(50_000, 0.001, 30),
    "0.1 mm grid, missing points as 0 0": missing_as_zeros(0.0001, 31),
    "road, 301 across at 0.1 m, every 10 m": road(301, 0.1, 10, 0.005, 32),
    # Sections 40 m wide, whose fans across the gap to the hull pass the listing's allowance once all the points
    # are in: the order then begins again.
    "road, 81 across at 0.5 m, every 10 m": road(81, 0.5, 10, 0.005, 33),
    "road, 201 across at 0.2 m, every 10 m": road(201, 0.2, 10, 0.005, 34),
    # Breaklines with a point every 0.3 m, some 7 m apart, and as many points scattered after them: in order each
    # point of a line remakes a fan back along the line before, and in rounds each scattered point costs far more.
    "half the points on breaklines at 0.3 m, then scattered": breaklines_then_scattered(0.5, 0.3),
    # The same with nine in ten of the points on the lines: the scattered ones cost far more in rounds than in
    # order, and along lines at 1 m the order is quick enough for the lines too.
    "nine in ten points on breaklines at 0.3 m, then scattered": breaklines_then_scattered(0.9, 0.3),
    "nine in ten points on breaklines at 1 m, then scattered": breaklines_then_scattered(0.9, 1.0),
    # Lines 21 m apart with a point every 0.1 m: in order each point of the second line remakes a fan along
    # the whole first before the order is judged, and in rounds the lines' runs go back thousands of points.
    "half the points on breaklines at 0.1 m, then scattered": breaklines_then_scattered(0.5, 0.1),
    # Nearly all the points on such lines, as contours digitised in order with a point every 0.1 m, the lines
    # filling all but 2 % of them: where two lines pinch, a point of one is a neighbour of hundreds along the
    # other, in every stage of the rounds.
    "all but 2 % of the points on breaklines at 0.1 m, then scattered": breaklines_then_scattered(1.0, 0.1),
    # Scan lines with hardly any noise, and short ones with little: in order the first line destroys few faces a
    # point and the second many, each of its points remaking a fan back along the line before.
    "0.01 mm scan lines of 10,000 points": scan_lines(10_000, 0.00001, 35),
    "0.1 mm scan lines of 5,000 points": scan_lines(5000, 0.0001, 36),
    # Such lines at an angle to the axes, in whose turned frame the tree's searches go as they go along the axes.
    "0.1 mm scan lines of 10,000 points at 30 degrees": turned(scan_lines(10_000, 0.0001, 40), 30),
    # Profiles whose points lie on one line exactly: each point of one sees every point of the profile before
    # ahead of it, and its fan reaches as far along as the circles through the enclosing corners let it; a point
    # written as 0 0 sets those corners thousands of times further off.
    "profiles of 2,000 points at 0.1 m sharing their northings, 10 m apart": profiles(2000, 0.1, 10, 0.001, 37),
    "profiles of 20,000 points at 0.1 m sharing their northings": profiles(20_000, 0.1, 10, 0.001, 38),
    "the same, three points at 0 0 at the end": profiles(20_000, 0.1, 10, 0.001, 38, zeros=3),
    "profiles of 10,000 points at 1 m sharing their northings, 1 m apart, missing points as 0 0":
        with_zeros(profiles(10_000, 1.0, 1.0, 0.001, 39), 39),
}
SURVEYS_LIMIT = 3

ALL_KINDS = {**KINDS, **SURVEYS}


def with_heights(plan):
    return [(x, y, 200 + 12 * math.sin((x - EAST) / 90) + 8.5 * math.cos((y - NORTH) / 70)) for x, y in plan]


def as_buffer(plan):
    return array.array("d", (value for point in plan for value in point))


def local(points):
    """SciPy and Matplotlib get a local origin: in the national grid they drop points, and so do less work."""
    values = np.array(points)
    values[:, :2] -= EAST, NORTH
    return values


def peer_delaunay(plan):
    return Delaunay(local(plan)).simplices.tolist()


def peer_profile(points, path, stations):
    values = local(points)
    return LinearNDInterpolator(values[:, :2], values[:, 2])(np.linspace(*local(path), stations)).tolist()


def peer_contours(axes, points, levels):
    lines = axes.tricontour(*local(points).T, levels=levels)
    return [[polyline.tolist() for polyline in level] for level in lines.allsegs]


def xyz_text(plan):
    heights = with_heights(plan)
    return "".join(f"{number} {x:.2f} {y:.2f} {z:.2f}\n" for number, (x, y, z) in enumerate(heights, 1))


def peak_memory():
    """MiB. Not the resource usage's maximum, which a process started afresh inherits from the one that forked it."""
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:")) / 1024


def time_and_memory(kind, count):
    plan = ALL_KINDS[kind](count)
    return best_time(lambda: geo.delaunay(plan), 1), peak_memory()


def first_triangulations(kind, counts, repeats=5):
    """For each count, the time and peak of the best of five fresh processes. Repeated in one, only the small case
    would find its memory already mapped. The counts take turns, so that a change in the machine's load falls on
    each of them, as in the comparisons with the peers."""
    with multiprocessing.get_context("spawn").Pool(1, maxtasksperchild=1) as pool:
        runs = [[pool.apply(time_and_memory, [kind, count]) for count in counts] for _ in range(repeats)]
    return [min(times) for times in zip(*runs)]


def triangulation(report):
    for kind, make in KINDS.items():
        plan = make(LARGE)
        xy = as_buffer(plan)
        # The fair peer does the core's whole work: it keeps the points' numbers and lists the triangles by them.
        report.compare(f"core, {kind}, CGAL's range insert, numbered", lambda: terrain_peer.core(xy),
                       lambda: terrain_peer.cgal_numbered(xy), FAIR_PEER_LIMITS[kind])
        report.compare(f"core, {kind}, CGAL's range insert, bare", lambda: terrain_peer.core(xy),
                       lambda: terrain_peer.cgal_range(xy), None)
        # Scattered, CGAL walks from the last point to the next across the whole site, and a run takes minutes.
        # On the grid the walks are short, but each point in row order changes a long fan of triangles above
        # its row, as in ours: that is the cost of the order, which the range insert avoids by sorting.
        in_order_limit = 1.0 if kind == "scattered" else None
        report.compare(f"core, {kind}, CGAL in the same order", lambda: terrain_peer.core(xy),
                       lambda: terrain_peer.cgal_in_order(xy), in_order_limit, repeats=1)
        report.compare(f"delaunay, {kind}, its core", lambda: geo.delaunay(plan), lambda: terrain_peer.core(xy), 1.3)
        del plan, xy

    for kind in KINDS:
        (small, _), (large, peak) = first_triangulations(kind, [SMALL, LARGE])
        report.figure(f"delaunay, {kind}, ten times the points", large / small, 13, f"{large:.3f} s against {small:.3f} s")
        report.figure(f"its whole process at the peak, {kind}, MiB", peak, 450)


def surveys(report):
    """The surveys that users have: grids whose noise breaks their ties and a road's sections against the fair peer
    and from a tenth of the size, repeated points, and every kind against scattered points of its count."""
    for kind, make in NOISY_KINDS.items():
        xy = as_buffer(make(LARGE))
        report.compare(f"core, {kind}, CGAL's range insert, numbered", lambda: terrain_peer.core(xy),
                       lambda: terrain_peer.cgal_numbered(xy), NOISY_PEER_LIMIT)
        del xy
    for kind in NOISY_KINDS:
        (small, _), (large, _) = first_triangulations(kind, [SMALL, LARGE])
        report.figure(f"delaunay, {kind}, ten times the points", large / small, NOISY_GROWTH_LIMIT,
                      f"{large:.3f} s against {small:.3f} s")

    plan = identical(LARGE)
    report.figure(f"delaunay, {LARGE} identical points, s", best_time(lambda: geo.delaunay(plan)), 1)
    # At the large size the copied point lies far ahead of the rows for the first half of the file, where
    # insertion in order remakes its whole star at each copy.
    for count in SMALL, LARGE // 2:
        copied, alone = grid_with_copies(2 * count), grid_in_row_order(count)
        report.compare(f"delaunay, grid with {count} copies of one point, the grid alone",
                       lambda: geo.delaunay(copied), lambda: geo.delaunay(alone), 3)
        del copied, alone

    scattered_plan = scattered(SMALL)
    for kind, make in SURVEYS.items():
        plan = make(SMALL)
        report.compare(f"delaunay, {SMALL} points, {kind}, scattered ones", lambda: geo.delaunay(plan),
                       lambda: geo.delaunay(scattered_plan), SURVEYS_LIMIT)


def against_scipy(report):
    for kind, make in KINDS.items():
        plan = make(SMALL)
        report.compare(f"delaunay, {kind}, {SMALL} points, SciPy", lambda: geo.delaunay(plan),
                       lambda: peer_delaunay(plan), 0.5)


def small_integers_at_every_scale(count):
    rng = random.Random(1)
    scales = (1e300, -1e300, 1.0, 5e-324, -5e-324, 1e-310)
    return [(rng.choice(scales) * rng.randint(-1000, 1000), rng.choice(scales) * rng.randint(-1000, 1000))
            for _ in range(count)]


def fractions_at_every_scale(count):
    """Few of these points share a coordinate exactly, and their differences are rounded or fall below the
    subnormals: the filters leave many signs open, and the exact path settles them."""
    rng = random.Random(2)
    scales = (1e-320, 5e-324, 1e300, -1e300, 1.0, 0.0)
    return [(rng.choice(scales) * rng.random(), rng.choice(scales) * rng.random()) for _ in range(count)]


def extreme_magnitudes(report):
    for kind, make, count, limit in (("integers", small_integers_at_every_scale, 6000, 1),
                                     ("fractions", fractions_at_every_scale, 6000, 1),
                                     ("fractions", fractions_at_every_scale, 50_000, 5)):
        plan = make(count)
        seconds = best_time(lambda: geo.delaunay(plan), 1)
        report.figure(f"delaunay, {count} {kind} of ±1e300 to 5e-324, s", seconds, limit)


def surfaces(report):
    points = with_heights(scattered(LARGE))
    path, stations = [(EAST + 10, NORTH + 30), (EAST + 990, NORTH + 950)], 10_000
    step = math.dist(*path) / (stations - 1)
    report.compare(f"profil_terenu, {stations} stations, SciPy", lambda: geo.profil_terenu(points, path, step),
                   lambda: peer_profile(points, path, stations), PROFILE_BEFORE, repeats=2)

    interval, axes = 1.04, Figure().subplots()
    levels = list(geo.buduj_warstwice(points, interval)[0])
    report.compare(f"buduj_warstwice, {len(levels)} levels, Matplotlib", lambda: geo.buduj_warstwice(points, interval),
                   lambda: peer_contours(axes, points, levels), CONTOURS_BEFORE, repeats=2)


def point_text(report):
    text = xyz_text(grid_in_row_order(LARGE))
    report.compare("parse_xyz_text, a grid file, numpy.loadtxt", lambda: geo.parse_xyz_text(text),
                   lambda: np.loadtxt(io.StringIO(text)), 0.7)


def main():
    report = Report(f"Terrain model, {LARGE} points: our time over the peer's")
    triangulation(report)
    surveys(report)
    against_scipy(report)
    extreme_magnitudes(report)
    surfaces(report)
    point_text(report)
    report.finish()


if __name__ == "__main__":
    main()
