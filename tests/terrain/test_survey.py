"""A point file in the national grid, taken all the way to a bill of quantities."""

import math

import numpy as np
import pytest
from pytest import approx
from scipy.interpolate import LinearNDInterpolator

import qorv_drogowe_core as road
import qorv_geo_core as geo

ORIGIN = np.array([7_400_000, 5_500_000])
AXIS = (ORIGIN + [(-24, -18), (24, 18)]).tolist()  # 60 m long, towards (0.8, 0.6)


@pytest.fixture(scope="module")
def survey():
    """A hill z = 210 - r^2 / 80 on a square of 60 m, with a point about every metre."""
    inside = np.random.default_rng(1).uniform(-29, 29, (4000, 2)).round(3)
    plan = [(-30, -30), (30, -30), (30, 30), (-30, 30), *inside]
    rows = [
        f"{number};{ORIGIN[0] + x:.3f};{ORIGIN[1] + y:.3f};{210 - (x * x + y * y) / 80:.3f};teren"
        for number, (x, y) in enumerate(plan)
    ]
    return geo.parse_xyz_text("\r\n".join(["nr;X;Y;Z;kod", *rows]).replace(".", ","))[0]


@pytest.fixture(scope="module")
def height(survey):
    """SciPy's surface, about the origin."""
    points = np.array(survey)
    return LinearNDInterpolator(points[:, :2] - ORIGIN, points[:, 2])


def test_contours_are_closed_circles_on_the_surface(survey, height):
    lines = geo.buduj_warstwice(survey, 2.0)[0]
    for level in 202, 204, 206, 208:
        ring = np.array(max(lines[level], key=len)) - ORIGIN
        assert ring[0] == approx(ring[-1], abs=1e-4)
        assert height(ring) == approx(level, abs=1e-5)
        assert np.hypot(*ring.T) == approx(math.sqrt(80 * (210 - level)), abs=0.1)


def test_profile_and_cross_section(survey, height):
    stations, zs = np.transpose(geo.profil_terenu(survey, AXIS, 0.25)[0])
    assert zs == approx(height(np.outer(stations - 30, (0.8, 0.6))), abs=1e-8) and len(zs) == 241
    offsets, zs = np.transpose(road.teren_poprzeczny(survey, AXIS, km=40, polszer=15)[0])
    assert zs == approx(height((8, 6) + np.outer(offsets, (-0.6, 0.8))), abs=1e-8) and len(zs) == 31


def test_volumes(survey, height):
    volumes = geo.kubatura(survey, 205)
    assert volumes["pole"] == approx(3600)
    assert volumes["wykop"] == approx(math.pi * 20**2 * 5 / 2, rel=0.005)  # the cap of the paraboloid
    corners = height.tri.points[height.tri.simplices]
    areas = abs(np.linalg.det(corners[:, 1:] - corners[:, :1])) / 2
    assert volumes["netto"] == approx(areas @ (height(corners.mean(axis=1)) - 205))


def test_bill_for_a_cut_as_deep_as_the_measured_terrain(survey):
    depth = road.teren_poprzeczny(survey, AXIS, 30, 0)[1]["z_os"] - 208
    assert depth == approx(2, abs=0.02)
    line = road.przekroj_pelny("G", 2, H_skarpy=depth, z_poboczem=False, kierunek="wykop")[0]
    bill = road.pozycje_przedmiaru("G", 2, kierunek="wykop", H=depth, punkty=line, dlugosc=60)
    cut = 7 * (depth + 0.035) + 3 * depth * (depth / 2 + 0.07)
    assert road.przedmiar_suma(bill, "m3") == approx(60 * (7 * 0.5 + cut))
