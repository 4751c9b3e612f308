"""The suite's numbering of points: each number stands outside its corner, clear of the others."""

from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec2, is_point_in_polygon_2d

from pyvomt.pyqxrx import QxDb
from pyvomt.pyqxrx.objects import is_free
from tolvaris.monitor import host_call
from tolvaris.session import session

STEP = 1.5  # text heights from a corner to its number, and from one number to another


def _towards(start, end):
    return (end - start).normalize() if start.distance(end) else Vec2()


def _outward(corners, index):
    """Along the bisector of a corner, on the side that is outside the ring."""
    corner = corners[index]
    back, ahead = _towards(corner, corners[index - 1]), _towards(corner, corners[(index + 1) % len(corners)])
    candidates = (-(back + ahead), ahead.orthogonal(), Vec2(0, 1))  # for a bend, a straight run, a lone point
    bisector = next(vector for vector in candidates if vector.magnitude > 1e-6).normalize()
    inside = len(corners) > 2 and is_point_in_polygon_2d(bisector * 1e-3, [other - corner for other in corners]) > 0
    return -bisector if inside else bisector


@host_call(0)
def numeruj_punkty(points, height, zamknieta=False):
    space = session.drawing.model_space
    if not is_free(space.block_record, QxDb.kForWrite):
        return 0
    corners = Vec2.list(points)
    if zamknieta and len(corners) > 1 and corners[0].distance(corners[-1]) < 1e-7:
        corners.pop()

    layer = {"layer": session.drawing.current_layer}
    places = []
    for index, corner in enumerate(corners):
        step = _outward(corners, index) * STEP * height
        tried = [corner + step * count for count in range(1, 9)]
        place = next((p for p in tried if all(p.distance(other) >= STEP * height for other in places)), tried[-1])
        if place is not tried[0]:
            space.add_line(corner, place - step / 2, dxfattribs=layer)
        number = space.add_text(str(index + 1), dxfattribs={**layer, "height": height})
        number.set_placement(place, align=TextEntityAlignment.MIDDLE_CENTER)
        places.append(place)
    return len(places)
