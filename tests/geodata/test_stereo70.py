import math
from itertools import product

import pytest
from pyproj import Transformer

import qorv_stereo70 as stereo

ROMANIA = list(product([43.5, 44.4268, 46, 47.3, 48.4], [20.2, 23.6236, 25, 27.1, 29.9]))
PROJECTION = "+proj=sterea +lat_0=46 +lon_0=25 +k=0.99975 +x_0=500000 +y_0=500000 +ellps=krass"
METRES_PER_DEGREE = 111_000


def test_the_projection_agrees_with_pyproj():
    reference = Transformer.from_pipeline(PROJECTION)
    for lat, lon in ROMANIA:
        east, north = reference.transform(lon, lat)
        angles = math.radians(lat), math.radians(lon)
        assert stereo.geo_do_stereo70(*angles) == pytest.approx((east, north), rel=0, abs=1e-6)
        assert stereo.stereo70_do_geo(E=east, N=north) == pytest.approx(angles, rel=0, abs=1e-13)
    assert stereo.geo_do_stereo70(lat=math.radians(46), lon=math.radians(25)) == (500000.0, 500000.0)


def test_the_datum_shift_agrees_with_pyproj():
    reference = Transformer.from_pipeline(
        f"+proj=pipeline +step +inv {PROJECTION} +step +proj=cart +ellps=krass +step +proj=helmert +x=2.329 +y=-147.042"
        " +z=-92.08 +rx=0.309 +ry=-0.325 +rz=-0.497 +s=5.69 +convention=coordinate_frame"
        " +step +inv +proj=cart +ellps=WGS84"
    )
    for lat, lon in ROMANIA:
        grid = reference.transform(lon, lat, direction="INVERSE")
        assert stereo.wgs84_do_stereo70(lat_deg=lat, lon_deg=lon) == pytest.approx(grid, rel=0, abs=1e-6)
        back = reference.transform(*grid)[::-1]
        assert stereo.stereo70_do_wgs84(*grid) == pytest.approx(back, rel=0, abs=1e-6 / METRES_PER_DEGREE)


def test_only_arithmetic_refuses_a_point():
    with pytest.raises(ZeroDivisionError):
        stereo.geo_do_stereo70(math.pi / 2, 0)
    with pytest.raises(ValueError, match="math domain error"):
        stereo.wgs84_do_stereo70(46, math.inf)
    with pytest.raises(TypeError):
        stereo.stereo70_do_geo("500000", 500000)
    assert all(map(math.isnan, stereo.wgs84_do_stereo70(math.nan, 25)))
    assert max(stereo.geo_do_stereo70(0, 0)) < 0


def test_self_test(program):
    run = program("--main", "qorv_stereo70")
    assert (run.returncode, run.stdout.count("  OK S")) == (0, 26)
    assert run.stdout.endswith("  OK S6 Bukareszt 3844->WGS84 ~44.43N,26.10E\n\n26/26 OK\n")
