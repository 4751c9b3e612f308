"""The terrain model against SciPy and Matplotlib, from Python lists of national-grid points to Python results."""

import math
import multiprocessing
import random
import resource

import numpy as np
from matplotlib.figure import Figure
from scipy.interpolate import LinearNDInterpolator
from scipy.spatial import Delaunay

import qorv_geo_core as geo
from timing import Report, best_time

EAST, NORTH = 7_400_000.0, 5_500_000.0
POINTS = 100_000
SIDE = 1000.0


def scattered(count):
    rng = random.Random(1)
    return [(round(EAST + rng.uniform(0, SIDE), 3), round(NORTH + rng.uniform(0, SIDE), 3)) for _ in range(count)]


def grid_in_row_order(count):
    side = math.isqrt(count - 1) + 1
    return [(EAST + i % side, NORTH + i // side) for i in range(count)]


def with_heights(plan):
    return [(x, y, 200 + 12 * math.sin((x - EAST) / 90) + 8.5 * math.cos((y - NORTH) / 70)) for x, y in plan]


def local(points):
    """The peers get a local origin: in the national grid they drop points, and so do less work."""
    array = np.array(points)
    array[:, :2] -= EAST, NORTH
    return array


def peer_delaunay(plan):
    return Delaunay(local(plan)).simplices.tolist()


def peer_profile(points, path, stations):
    array = local(points)
    return LinearNDInterpolator(array[:, :2], array[:, 2])(np.linspace(*local(path), stations)).tolist()


def peer_contours(axes, points, levels):
    lines = axes.tricontour(*local(points).T, levels=levels)
    return [[polyline.tolist() for polyline in level] for level in lines.allsegs]


def time_and_memory(count):
    plan = scattered(count)
    return best_time(lambda: geo.delaunay(plan), 1), resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def first_triangulation(count):
    """The best of three fresh processes. Repeated in one, only the small case would find its memory already mapped."""
    with multiprocessing.get_context("spawn").Pool(1, maxtasksperchild=1) as pool:
        return min(pool.apply(time_and_memory, [count]) for _ in range(3))


def main():
    report = Report(f"Terrain model, {POINTS} points: our time over the peer's")
    plan, grid = scattered(POINTS), grid_in_row_order(POINTS)
    report.compare("delaunay, scattered", lambda: geo.delaunay(plan), lambda: peer_delaunay(plan), 0.5)
    report.compare("delaunay, a grid in row order", lambda: geo.delaunay(grid), lambda: peer_delaunay(grid), 0.5)

    points, path, stations = with_heights(plan), [(EAST + 10, NORTH + 30), (EAST + 990, NORTH + 950)], 10_000
    step = math.dist(*path) / (stations - 1)
    report.compare(
        f"profil_terenu, {stations} stations",
        lambda: geo.profil_terenu(points, path, step),
        lambda: peer_profile(points, path, stations),
        0.5,
    )

    interval, axes = 1.04, Figure().subplots()
    levels = list(geo.buduj_warstwice(points, interval)[0])
    report.compare(
        f"buduj_warstwice, {len(levels)} levels",
        lambda: geo.buduj_warstwice(points, interval),
        lambda: peer_contours(axes, points, levels),
        1.0,
    )

    (small, _), (large, peak) = first_triangulation(POINTS), first_triangulation(10 * POINTS)
    report.figure("delaunay, ten times the points", large / small, 20, f"{large:.3f} s against {small:.3f} s")
    report.figure("its whole process at the peak, MiB", peak, 1024)
    report.finish()


if __name__ == "__main__":
    main()
