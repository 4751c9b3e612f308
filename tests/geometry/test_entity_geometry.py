import math
import subprocess
import sys
from math import pi

import pytest
from pytest import approx

import qorv_geom_dxf as geom
from pyvomt import pyqxrx
from tolvaris.monitor import monitor

from support.watchdog import bounded

SQUARE = [(0, 0), (1, 0), (1, 1), (0, 1)]
DIAMETER = [(0, 0), (2, 0)]
QUARTER = math.tan(pi / 8)


def test_a_bulged_side():
    assert geom.bulge_seg(0, 0, 2, 0, b=-1.0) == approx((pi, -pi / 2))
    assert geom.bulge_seg(1, 0, 0, 1, QUARTER) == approx((pi / 2, pi / 4 - 0.5))
    assert geom.bulge_seg(0, 0, 3, 4, 1e-10) == geom.bulge_seg(0, 0, 3, 4, 1e300) == (5, 0)
    assert geom.bulge_seg(1, 1, 1, 1, 0.5) == (0, 0)


@pytest.mark.parametrize(
    "verts, bulges, open_length, closed_length, area",
    [
        (SQUARE, [QUARTER] * 4, 3 * pi / 8**0.5, pi * 2**0.5, pi / 2),  # the circle around it
        (SQUARE[::-1], [QUARTER] * 4, 3 * pi / 8**0.5, pi * 2**0.5, 2 - pi / 2),  # bowed inwards
        (DIAMETER, [1.0], pi, pi + 2, pi / 2),
        (DIAMETER, [0.0, 1.0, "never read"], 2, pi + 2, pi / 2),
        ([(0, 0), (1, 1), (2, 2)], [], 8**0.5, 32**0.5, None),
        ([(1, 1), (1, 1)], None, None, None, None),
        (None, None, None, None, None),
    ],
)
def test_lengths_and_areas(verts, bulges, open_length, closed_length, area):
    measured = geom.poly_len(verts, bulges), geom.poly_len(verts, bulges, zamkn=True), geom.poly_area(verts, bulges)
    assert measured == approx((open_length, closed_length, area))


def test_a_room_at_national_grid_coordinates_keeps_its_area():
    room = [(7500123.45 + 3.5 * x, 5790456.78 + 2.4 * y) for x, y in SQUARE]
    assert geom.poly_area(room) == approx(8.4, abs=1e-8)


def test_the_half_way_point_belongs_to_the_side_that_ends_there():
    rectangle = [(0, 0), (3, 0), (3, 2), (0, 2)]
    assert geom.poly_point_at_half(rectangle, True) == (3, 2, pi / 2)
    assert geom.poly_point_at_half(rectangle) == (3, 1, pi / 2)
    assert geom.poly_point_at_half([(4, 0), (0, 0)]) == (2, 0, pi)
    assert geom.poly_point_at_half([(1, 1), (1, 1)]) is None


def test_a_measure_that_a_number_holds_is_given():
    """Even where the doubled area of the ring, or the radius of a shallow arc squared, would not be one."""
    for side in 1e154, 1.3e154:
        square = [(0, 0), (side, 0), (side, side), (0, side)]
        assert geom.poly_area(square) == geom.poly_area(square[::-1]) == side * side
    length, area = geom.bulge_seg(0, 0, 1e150, 0, 1e-8)
    theta = 4 * math.atan(1e-8)
    assert length == approx(1e150, rel=1e-15) and area == approx(1e300 * theta / 12, rel=1e-12)
    assert geom.bulge_seg(0, 0, 1e150, 0, -1e-8) == (length, -area)
    assert geom.poly_area([(0, 0), (1e150, 0)], [1e-8]) == area
    assert geom.poly_area([(0, 0), (1e150, 0)], [1e-8, 1e-8]) == 2 * area
    # Arcs that add to more than a number holds, and take it away again.
    bulging = [(0, 0), (1.3e154, 0), (1.3e154, 1.3e154), (0, 1.3e154)]
    assert geom.poly_area(bulging, [0.3, -0.3, 0.3, -0.3]) == approx(1.69e308, rel=1e-12)
    # Ordinary figures measure as they did, to the last digit.
    assert geom.bulge_seg(0, 0, 2, 0, 1.0) == (pi, pi / 2) and geom.poly_area([(0, 0), (3, 0), (3, 2)]) == 3


def test_a_measure_beyond_the_range_of_numbers_is_an_error():
    big_square = [(0, 0), (1e155, 0), (1e155, 1e155), (0, 1e155)]
    there_and_back = [(0, 0), (1e308, 0), (-1e308, 0)]
    for function, *arguments in (
        ("poly_area", big_square),
        ("poly_area", [(0, 0), (1e200, 0)], [1.0, -1.0]),  # +inf and -inf, once NaN and no value
        ("poly_len", there_and_back),
        ("bulge_seg", 0, 0, 1e155, 0, 1.0),  # an area alone beyond them
    ):
        with pytest.raises(ValueError, match="wynik poza zakresem liczb"):
            bounded("qorv_geom_dxf", function, *arguments, seconds=1, megabytes=20)
    assert geom.poly_len(big_square) == approx(3e155) and geom.bulge_seg(0, 0, 1e154, 0, 1.0)[1] == approx(pi / 8 * 1e308)

    # Half the length is beyond them too, yet the point there is not.
    assert geom.poly_point_at_half(there_and_back) == approx((5e307, 0, pi))
    side = 1.5e308
    assert geom.poly_point_at_half([(0, 0), (side, 0), (side, side), (0, side)], True) == (side, side, pi / 2)
    assert geom.poly_point_at_half([(-side, -side), (side, side)]) == (0, 0, pi / 4)


@pytest.mark.parametrize("verts, bulges", [([(0, 0), (1, 0, 0)], None), ([(0, 0), ("1", 0)], None), (SQUARE, ["1"])])
def test_malformed_input_raises(verts, bulges):
    with pytest.raises((TypeError, ValueError)):
        geom.poly_len(verts, bulges)


def test_records(host):
    model = host.model
    bowed = model.add_lwpolyline([(0, 0, 0.5, 0.5, 1), (2, 0, 0, 0, 0)], "xyseb")
    bowed.dxf.flags = 129
    for entity, *expected in [
        (model.add_line((0, 0, 0), (3, 4, 12)), 13, None, False, (1.5, 2), math.atan2(4, 3)),
        (model.add_line((1, 2), (1, 2)), None, None, False, (1, 2), 0),
        (model.add_line((1.7e308, 0), (1.7e308, 1)), 1, None, False, (1.7e308, 0.5), pi / 2),
        (model.add_circle((1, 2), 3), 6 * pi, 9 * pi, True, (1, 2), 0),
        (model.add_arc((1, 2), 3, 270, 90), 3 * pi, None, False, (4, 2), 0),
        (model.add_arc((0, 0), 1, 90, 90), 2 * pi, None, False, (0, -1), 0),
        (model.add_lwpolyline(SQUARE), 3, 1, False, (1, 0.5), pi / 2),
        (bowed, pi + 2, pi / 2, True, (2, 0), 0),
    ]:
        record = geom.geom_z_handle(entity.dxf.handle)
        assert list(record) == ["typ", "len", "area", "closed", "mid", "kat"]
        assert list(record.values()) == [entity.dxftype(), *map(approx, expected)]

    others = model.add_polyline2d(SQUARE), model.add_circle((0, 0), 0), model.add_lwpolyline([(0, 0)])
    # Finite data whose length or area is beyond any number.
    others += (
        model.add_circle((0, 0), 1e155),
        model.add_line((-1e308, 0), (1e308, 0)),
        model.add_arc((0, 0), 1e308, 0, 180),
        model.add_arc((1.7e308, 0), 1e307, 270, 90),  # its middle
        model.add_lwpolyline([(0, 0), (1e308, 0), (1e308, 1e308)]),
    )
    for handle in *(entity.dxf.handle for entity in others), "FFFF", "", None:
        assert geom.geom_z_handle(handle) is None


def test_a_failing_host_gives_no_record_but_a_broken_chain_raises(host, monkeypatch):
    handle = host.model.add_circle((0, 0), 1).dxf.handle
    for call, measured in ("qxdbHandEnt", False), ("qxdbEntGet", False), ("qxutRelRb", True):
        host.fail(call, times=1)
        assert (geom.geom_z_handle(handle) is not None) == measured

    broken = pyqxrx.resbuf(0, "circle")
    del broken.rbnext
    monitor.hold(broken)  # the test fails unless it is released
    monkeypatch.setattr(pyqxrx, "qxdbEntGet", lambda name: broken)
    with pytest.raises(AttributeError):
        geom.geom_z_ename(geom.ename_z_handle(handle))


def test_it_checks_itself_and_needs_no_host(program):
    finished = program("--main", "qorv_geom_dxf")
    assert (finished.returncode, finished.stdout) == (0, "qorv_geom_dxf self-test: OK\n")

    script = """import sys; sys.modules["pyvomt"] = None
from qorv_geom_dxf import *
print(geom_z_handle("2F"), geom_z_ename(0), poly_len([(0, 0), (3, 4)]))"""
    assert subprocess.check_output([sys.executable, "-c", script], text=True) == "None None 5.0\n"
