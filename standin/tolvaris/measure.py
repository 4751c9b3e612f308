"""Lengths and areas of ezdxf curves, for the typed entities and for COM alike."""

import math

from ezdxf.math import Vec2


def sweep(arc):
    """The angle of an arc, in radians."""
    return math.radians((arc.dxf.end_angle - arc.dxf.start_angle) % 360 or 360)


def segments(polyline, closed):
    """(start, end, bulge) of each side of a lightweight polyline."""
    vertices = [(Vec2(x, y), bulge) for x, y, bulge in polyline.get_points("xyb")]
    sides = [(a, b, bulge) for (a, bulge), (b, _) in zip(vertices, vertices[1:])]
    if closed and len(vertices) > 1:
        last, bulge = vertices[-1]
        sides.append((last, vertices[0][0], bulge if polyline.closed else 0.0))
    return sides


def _bow(start, end, bulge):
    """The radius and the signed angle of a bulged side."""
    angle = 4 * math.atan(bulge)
    return start.distance(end) / (2 * abs(math.sin(angle / 2))), angle


def side_length(start, end, bulge):
    if not bulge:
        return start.distance(end)
    radius, angle = _bow(start, end, bulge)
    return radius * abs(angle)


def _segment_area(radius, angle):
    return radius**2 * (angle - math.sin(angle)) / 2


def length(curve):
    match curve.dxftype():
        case "LINE":
            return curve.dxf.start.distance(curve.dxf.end)
        case "CIRCLE":
            return math.tau * curve.dxf.radius
        case "ARC":
            return sweep(curve) * curve.dxf.radius
        case "LWPOLYLINE":
            return math.fsum(side_length(*side) for side in segments(curve, curve.closed))
    raise AttributeError(f"{curve.dxftype()} has no length")


def area(curve):
    """An open curve counts as closed by its chord."""
    match curve.dxftype():
        case "CIRCLE":
            return math.pi * curve.dxf.radius**2
        case "ARC":
            return _segment_area(curve.dxf.radius, sweep(curve))
        case "LWPOLYLINE":
            sides = segments(curve, closed=True)
            origin = sides[0][0] if sides else None
            chords = math.fsum((a - origin).det(b - origin) / 2 for a, b, _ in sides)
            return abs(chords + math.fsum(_segment_area(*_bow(*side)) for side in sides if side[2]))
    raise AttributeError(f"{curve.dxftype()} has no area")
