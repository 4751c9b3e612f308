import math
import random
from collections import Counter
from fractions import Fraction

import numpy as np
import pytest
from scipy.spatial import Delaunay

import qorv_geo_core as geo

EAST, NORTH = 7_400_000, 5_500_000


def plain_scan(points):
    """The definition of the result: every triangle is tested for every point, in exact arithmetic."""
    xs, ys = zip(*points)
    size = max(max(xs) - min(xs) or 1.0, max(ys) - min(ys) or 1.0)
    x, y = (min(xs) + max(xs)) / 2.0, (min(ys) + max(ys)) / 2.0
    corners = [*points, (x - 20 * size, y - size), (x, y + 20 * size), (x + 20 * size, y - size)]
    unit = max(Fraction(value).denominator for corner in corners for value in corner)
    whole = [[int(Fraction(value) * unit) for value in corner] for corner in corners]

    def is_bad(triangle, p):
        (ax, ay), (bx, by), (cx, cy) = ((whole[i][0] - p[0], whole[i][1] - p[1]) for i in triangle)
        bc, ca, ab = bx * cy - by * cx, cx * ay - cy * ax, ax * by - ay * bx
        return ((ax**2 + ay**2) * bc + (bx**2 + by**2) * ca + (cx**2 + cy**2) * ab) * (bc + ca + ab) >= 0

    n = len(points)
    triangles = [(n, n + 1, n + 2)]
    for i in range(n):
        bad = [t for t in triangles if is_bad(t, whole[i])]
        edges = Counter(tuple(sorted(edge)) for a, b, c in bad for edge in ((a, b), (b, c), (c, a)))
        triangles = [t for t in triangles if t not in bad] + [(*edge, i) for edge, k in edges.items() if k == 1]
    return [t for t in triangles if max(t) < n]


def lattice(rng):
    """Full of repeated, collinear and cocircular points."""
    return [(rng.randrange(-3, 4), rng.randrange(-3, 4)) for _ in range(40)]


SCALES = (1e300, -1e300, 1.0, 0.1, 5e-324, -1e-310)
FRACTION_SCALES = (1e-320, 5e-324, 1e300, -1e300, 1.0, 0.0)
INTEGER_SCALES = (1e300, -1e300, 1.0, 5e-324, -5e-324, 1e-310)

POINT_SETS = {
    "survey": lambda rng: [(EAST + rng.randrange(300) / 100, NORTH + rng.randrange(300) / 100) for _ in range(60)],
    "grid in row order": lambda rng: [(EAST + 0.1 * i, NORTH + 0.1 * j) for j in range(6) for i in range(9)],
    "grid in column order": lambda rng: [(EAST + i, NORTH + j) for i in range(9) for j in range(6)],
    "shuffled grid with repeats": lambda rng: rng.sample([(i, j) for i in range(7) for j in range(6)] * 2, 60),
    "lattice": lattice,
    "lattice with rounding": lambda rng: [(0.1 * x - 0.3 * y, 0.3 * x + 0.1 * y) for x, y in lattice(rng)],
    "circle": lambda rng: [(math.cos(k), math.sin(k)) for k in rng.sample(range(1000), 40)],
    "exactly on one circle": lambda rng: rng.sample(
        [(EAST + 5 * x, NORTH + 5 * y) for x, y in ((5, 0), (4, 3), (3, 4), (0, 5))
         for x, y in ((x, y), (-y, x), (-x, -y), (y, -x))] * 2, 24
    ),
    "almost a line": lambda rng: [(0.1 * k, 0.3 * k) for k in rng.sample(range(99), 30)] + [(9, 3), (0, 20)],
    "underflow": lambda rng: [(x * 1e-81, y * 1e-81) for x, y in lattice(rng)],
    "overflow": lambda rng: [(x * 1e300, y * 1e300) for x, y in lattice(rng)[:15]],
    "all magnitudes": lambda rng: [(x * s, y * s) for s in (1e305, 1.0, 5e-324) for x, y in lattice(rng)[:5]],
    "magnitudes mixed in each point": lambda rng: [
        (x * rng.choice(SCALES), y * rng.choice(SCALES)) for x, y in lattice(rng)[:24]
    ],
    # Sides far shorter than the circles through them: a search bounded by such a circle must still see them.
    "small integers at every magnitude": lambda rng: [
        (rng.choice(INTEGER_SCALES) * rng.randint(-1000, 1000), rng.choice(INTEGER_SCALES) * rng.randint(-1000, 1000))
        for _ in range(100)
    ],
    "fractions of every magnitude": lambda rng: [
        (rng.choice(FRACTION_SCALES) * rng.random(), rng.choice(FRACTION_SCALES) * rng.random()) for _ in range(24)
    ],
    "collinear runs": lambda rng: [(EAST + k * dx, NORTH + k * dy) for dx, dy in ((1, 0), (0, 1), (1, 1)) for k in range(8)]
    + [(EAST + rng.randrange(8), NORTH + rng.randrange(8)) for _ in range(10)],
}


@pytest.mark.parametrize("make", POINT_SETS.values(), ids=POINT_SETS)
def test_same_list_as_a_plain_scan(make):
    for seed in range(8):
        points = make(random.Random(seed))
        assert geo.delaunay(points) == plain_scan(points)


@pytest.mark.parametrize(
    "points, triangles",
    [
        ([(0, 0), (10, 0), (10, 10), (0, 10), (5, 5)], [(0, 1, 4), (0, 3, 4), (1, 2, 4), (2, 3, 4)]),
        ([(0, 0), (10, 0), (10, 10), (0, 10)], [(0, 1, 3), (1, 2, 3)]),
        ([(0, 0), (1000, 0), (0, 5), (1000, 5), (500, 2.5)], [(0, 1, 4), (1, 3, 4), (0, 2, 4)]),
        ([(0, 0), (1, 0), (0, 1), (0, 0)], [(1, 2, 3)]),
        ([(0, 0), (1, 1)], []),
        ([(1, 1)] * 5, []),
        ([(1e20, y) for y in range(5)], []),  # an extent lost in rounding
    ],
)
def test_known_meshes(points, triangles):
    assert geo.delaunay(pts_xy=points) == triangles


def test_national_grid_loses_no_triangle():
    four = [(7400000.41, 5500001.27), (7400000.5, 5500000.12), (7400001.34, 5500000.17), (7400000.99, 5500000.56)]
    assert sorted(geo.delaunay(four)) == [(0, 1, 3), (0, 2, 3), (1, 2, 3)]

    inside = np.random.default_rng(1).uniform(0.5, 34.5, (5000, 2))
    points = np.vstack([[(0, 0), (35, 0), (35, 35), (0, 35)], inside]) + (EAST, NORTH)
    expected = np.sort(Delaunay(points - (EAST, NORTH)).simplices).tolist()
    assert sorted(map(list, geo.delaunay(points.tolist()))) == sorted(expected)


def test_the_first_point_of_a_plan_cell_stays_as_it_was_given():
    points = [[0.25, 0, 1], (-0.0, 0, 2), (-0.2, 0, 3), (0.26, 0, 4), (0.74, 0, 5), (0.75, 0, 6), (1, 0, 7)]
    assert repr(geo.dedup_xyz(iter(points), tol=0.5)) == "[(0.25, 0, 1), (0.26, 0, 4), (0.75, 0, 6)]"
    far = [(1e-10, 0, 1), (0, 0, 2), (1e15, 0, 3), (1e15 + 1, 0, 4)]
    assert [z for x, y, z in geo.dedup_xyz(far, 0)] == [1, 3, 4]


def test_edges_are_listed_once_and_sorted():
    assert geo.krawedzie(iter([(3, 1, 2), (0, 1, 2)])) == [(0, 1), (0, 2), (1, 2), (1, 3), (2, 3)]
