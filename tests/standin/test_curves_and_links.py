"""The stand-in's own geometry and links, on which the tests of the commands rest."""

import math

import pytest
from scipy.special import ellipe

import qorv_reaktywne_core as reactive
from pyvomt.pyqxrx import QxDb, QxDbObjectId, qxdbOpenQxDbEntity
from tolvaris import measure

SQUARE = [(0, 0), (4, 0), (4, 4), (0, 4)]


@pytest.fixture
def figures(host):
    model = host.model
    hatch = model.add_hatch()
    hatch.paths.add_polyline_path(SQUARE)
    hatch.paths.add_polyline_path([(1, 1), (2, 1), (2, 2), (1, 2)])
    return {
        "line": model.add_line((0, 0, 0), (3, 4, 12)),
        "half disc": model.add_lwpolyline([(0, 0, 1), (2, 0, 0)], "xyb", close=True),
        "ellipse": model.add_ellipse((5, 5), (2, 0), 0.5),
        "parabola": model.add_open_spline([(-1, 1), (0, -1), (1, 1)], degree=2),
        "2d": model.add_polyline2d(SQUARE, close=True),
        "3d": model.add_polyline3d([(0, 0, 0), (3, 0, 4), (3, 2, 4)]),
        "hatch": hatch,
    }


def test_lengths_areas_and_points_agree_with_closed_forms(figures):
    for name, length, area in [
        ("line", 13, 0),
        ("half disc", math.pi + 2, math.pi / 2),
        ("ellipse", 8 * ellipe(0.75), 2 * math.pi),
        ("parabola", math.sqrt(5) + math.asinh(2) / 2, 4 / 3),
        ("2d", 16, 16),
        ("3d", 7, 3),
    ]:
        assert (measure.length(figures[name]), measure.area(figures[name])) == pytest.approx((length, area)), name
    assert measure.area(figures["hatch"]) == pytest.approx(15)
    assert measure.point_at(figures["half disc"], 0.5).isclose((1, -1, 0))


def test_a_link_survives_reopening_and_notices_any_move_of_a_source(host, figures):
    handles = [figure.dxf.handle for figure in figures.values()]
    handles += [host.model.add_circle((x, 0), 1).dxf.handle for x in range(300)]
    label = host.model.add_text("x").dxf.handle
    params = {"co": "żółć", "idx": 2, "unit": 1.0, "poziomo": True}
    reactive.zapisz_reakt(QxDbObjectId(host.session.drawing, label), "PROBA", handles, params)

    def state():
        _, entity = qxdbOpenQxDbEntity(QxDbObjectId(host.session.drawing, label), QxDb.kForRead, False)
        answer = reactive.stan_z_otwartej(entity)[0]
        entity.close()
        return answer

    host.reopen()
    assert repr(reactive.link_of(host.session.drawing.find(label))[:3]) == repr(("PROBA", handles, params))
    assert state() == "AKTUALNE"
    for handle in handles[: len(figures)]:
        reactive.zapisz_reakt(QxDbObjectId(host.session.drawing, label), "PROBA", [handle])
        host.session.drawing.find(handle).translate(0, 0, 1)
        assert state() == "NIEAKTUALNE", handle
