import pytest
from ezdxf.math import Vec3

from qorv_teksty import T
from support.host import ENTER, ESC


def figure(block):
    return [
        (*entity.dxf.center.vec2, entity.dxf.radius)
        if entity.dxftype() == "CIRCLE"
        else (*entity.dxf.start.vec2, *entity.dxf.end.vec2)
        for entity in block
    ]


def cone(small, large):
    upper, lower = (small, 1.25, large, 2.5), (small, -1.25, large, -2.5)
    return [(small, -1.25, small, 1.25), (large, -2.5, large, 2.5), upper, lower]


def test_the_small_end_faces_the_circles_only_in_third_angle(host):
    host.run("QORV_RZUT", ENTER, "2,5", "12,7,4")
    assert host.run("QORV_PROJECTION_SYMBOL", "3", "2.5", "0,0").endswith(T("rzut.msg_ok") % ("3", 2.5, 5.0))
    first, third = host.model
    assert (first.dxf.insert, first.dxf.rotation) == ((12, 7, 0), 0)
    assert figure(first.block()) == [*cone(0, 5), (8.25, 0, 2.5), (8.25, 0, 1.25)]
    assert figure(third.block()) == [(2.5, 0, 2.5), (2.5, 0, 1.25), *cone(5.75, 10.75)]


def test_the_height_falls_back_to_the_text_size_and_definitions_are_reused(host):
    host.document.header["$TEXTSIZE"] = 3.5
    for height in " 3.75 ", ENTER, ESC, "1,2,3", "0", "-1", "nan", "1e999":
        host.run("QORV_RZUT", "1", height, "0,0")
    assert host.blocks() == ["QORV_RZUT_1_3.7500", "QORV_RZUT_1_3.5000"] and len(host.model) == 8


@pytest.mark.parametrize(
    "x_axis, y_axis",
    [
        ((0, 1, 0), (-1, 0, 0)),
        ((0, 1, 0), (0, 0, 1)),
        ((-1, 0, 0), (0, 0, 1)),
        ((1, 0, 0), (0, -1, 0)),
        ((2 / 3, 1 / 3, 2 / 3), (1 / 3, 2 / 3, -2 / 3)),
    ],
)
def test_the_symbol_lies_along_the_users_axes(host, x_axis, y_axis):
    origin, x_axis, y_axis = Vec3(10, 20, 30), Vec3(x_axis), Vec3(y_axis)
    for name, value in ("$UCSORG", origin), ("$UCSXDIR", x_axis), ("$UCSYDIR", y_axis):
        host.document.header[name] = value
    host.run("QORV_RZUT", "1", "1", "3,4")
    placed = host.model[0].matrix44()
    assert placed.origin.isclose(origin + 3 * x_axis + 4 * y_axis)
    assert placed.ux.isclose(x_axis) and placed.uy.isclose(y_axis)


@pytest.mark.parametrize(
    "in_viewport, failing, on_paper",
    [(False, "getUcs", True), (True, "setNormal", False), (True, "currentSpaceId", True), (False, "tilemode", False)],
)
def test_the_space_on_a_layout(host, in_viewport, failing, on_paper):
    host.document.header["$TILEMODE"] = 0
    host.session.drawing.in_viewport = in_viewport
    host.fail(failing)
    host.run("QORV_RZUT", "1", "1", "3,4")
    assert (host.paper if on_paper else host.model).query("INSERT").first.dxf.insert == (3, 4, 0)


@pytest.mark.parametrize("answers", [[ESC], ["3", "5", ESC]])
def test_cancelling_builds_nothing(host, answers):
    assert host.run("QORV_RZUT", *answers).endswith(T("rzut.msg_anulowano"))
    assert host.blocks() == []


@pytest.mark.parametrize("accepted, key", [(5, "rzut.msg_blad_blok"), (6, "rzut.msg_blad_przestrzen")])
def test_a_refusal_is_no_success(host, accepted, key):
    host.refuse("appendQxDbEntity", skip=accepted)
    assert host.run("QORV_RZUT", "1", "1", "0,0").endswith(T(key))
    assert len(host.model) == 0
