import math

import numpy as np
import pytest

import qorv_skarpa_core
from qorv_teksty import T
from support.host import ENTER, ESC, pick

LAYER = "QORV_SKARPA"


def ticks(host):
    return [(line.dxf.start.vec2, line.dxf.end.vec2) for line in host.model.query(f'LINE[layer=="{LAYER}"]')]


def summary(count, spacing=2.0):
    return T("skarpa.msg_narysowano") % (count, LAYER, spacing)


@pytest.fixture
def edges(host):
    return pick(host.model.add_line((0, 10, 3), (20, 10, 3))), pick(host.model.add_lwpolyline([(0, 4), (20, 4)]))


@pytest.fixture
def read(host, monkeypatch):
    """The points that the command makes of an entity."""
    seen = []
    monkeypatch.setattr(qorv_skarpa_core, "generuj_kreski", lambda gora, dol, odstep: seen.append(gora) or [])

    def read(entity, untyped=False):
        answer = pick(entity)
        host.reopen(untyped)
        assert host.run("QORV_SKARPA", answer, answer, ENTER).endswith(summary(0))
        assert LAYER not in host.document.layers
        return seen.pop()

    return read


@pytest.mark.parametrize("untyped", [False, True])
def test_ticks_between_two_edges(host, edges, untyped):
    host.reopen(untyped)
    assert host.run("QORV_SLOPE_MARKS", *edges, "2").endswith(summary(11))
    assert np.allclose(ticks(host), [((2 * i, 10), (2 * i, (4, 7.3)[i % 2])) for i in range(11)])
    assert host.document.layers.get(LAYER).color == 7
    assert host.session.events == ["QORV_SKARPA"]


def test_the_spacing_prompt(host, edges):
    for entry, count, spacing in ("2,5", 9, 2.5), (" 3 ", 8, 3), ("1e30", 1, 1e30):
        assert host.run("QORV_SKARPA", *edges, entry).endswith(summary(count, spacing))
    for entry in ENTER, ESC, "abc", "0", "-4", "nan", "1e999":
        assert host.run("QORV_SKARPA", *edges, entry).endswith(summary(11))
    assert "MemoryError" in host.run("QORV_SKARPA", *edges, "1e-9")


@pytest.mark.parametrize("untyped", [False, True])
def test_arcs_and_circles_are_read_in_48_pieces(host, read, untyped):
    def around(first, last):
        return [(1 + 5 * math.cos(a), 2 + 5 * math.sin(a)) for a in np.radians(np.linspace(first, last, 49))]

    assert np.allclose(read(host.model.add_arc((1, 2), 5, 350, 10), untyped), around(350, 370))
    assert np.allclose(read(host.model.add_circle((1, 2), 5), untyped), around(0, 360))


def test_a_polyline_follows_its_bulges_only_natively_and_is_closed_either_way(host, read):
    corners = [(0, 0), (10, 0), (10, 10), (0, 10)]

    def plot():
        return host.model.add_lwpolyline([(0, 0, 1), *corners[1:]], format="xyb", close=True)

    points = read(plot())
    assert len(points) == 25 and np.allclose(points[::6], [*corners, (0, 0)])
    assert points[3] == pytest.approx((5, -5))
    assert read(plot(), untyped=True) == [*corners, (0, 0)]
    host.fail("getPointAtParam", AttributeError())
    assert read(plot()) == corners
    host.fail("numVerts")
    assert read(plot()) == [*corners, (0, 0)]


def test_the_heights_of_a_3d_polyline_are_not_taken_for_plan_coordinates(host, read):
    for count in 3, 4:
        plan = [(5 * i, i * i) for i in range(count)]
        assert read(host.model.add_polyline3d([(x, y, 200) for x, y in plan])) == plan


def test_cancelled_and_unreadable_edges_draw_nothing(host, edges):
    upper, lower = edges
    assert host.run("QORV_SKARPA", ESC).endswith(T("skarpa.msg_anulowano"))
    assert host.run("QORV_SKARPA", upper, ENTER).endswith(T("skarpa.msg_anulowano"))
    text = pick(host.model.add_text("x"))
    assert host.run("QORV_SKARPA", text, lower).endswith(T("skarpa.msg_nie_odczytano") % (0, 13))
    assert LAYER not in host.document.layers


def test_com_is_tried_under_both_names_and_its_client_is_required(host, edges):
    host.reopen(untyped=True)
    host.fail("GetActiveObject", times=1)
    assert host.run("QORV_SKARPA", *edges, ENTER).endswith(summary(11))
    host.fail("GetActiveObject")
    assert host.run("QORV_SKARPA", *edges).endswith(T("skarpa.msg_nie_odczytano") % (0, 0))
    host.remove("win32com.client")
    assert "ModuleNotFoundError" in host.run("QORV_SKARPA")
    assert len(host.session.errors) == 1


def test_the_summary_claims_only_what_is_on_the_layer(host, edges):
    host.refuse("add", times=1)
    assert "RuntimeError" in host.run("QORV_SKARPA", *edges, ENTER) and len(host.model) == 2
    host.refuse("appendQxDbEntity", skip=3, times=2)
    assert host.run("QORV_SKARPA", *edges, ENTER).endswith(summary(9)) and len(ticks(host)) == 9


def test_the_built_in_slope(host):
    assert host.run("QORV_SKARPA_TEST").startswith("\n[SKARPA TEST] Narysowano 25 elem. Zrob ZOOM E.\n  Patrz: ")
    assert len(ticks(host)) == 25 and host.session.events == []
    host.refuse("getAt")
    assert host.run("QORV_SLOPE_MARKS_TEST").startswith("\n[SKARPA TEST BLAD] RuntimeError: ")
