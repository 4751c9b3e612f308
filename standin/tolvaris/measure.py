"""Lengths, areas and points of ezdxf entities, for the typed entities and for COM alike."""

import math

from ezdxf import bbox, path
from ezdxf.acis import api as acis
from ezdxf.math import BoundingBox, Vec2, Vec3, is_point_in_polygon_2d

POLYLINES = ("LWPOLYLINE", "POLYLINE")
CURVES = ("LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", *POLYLINES)


def sweep(arc):
    """The angle of an arc, in radians."""
    return math.radians((arc.dxf.end_angle - arc.dxf.start_angle) % 360 or 360)


def is_closed(curve):
    match curve.dxftype():
        case "LWPOLYLINE" | "POLYLINE":
            return curve.is_closed
        case "CIRCLE" | "ELLIPSE" | "SPLINE":
            first, last = map(_tracer(curve), parameters(curve))
            return first.isclose(last, rel_tol=0, abs_tol=1e-8)
    return False


def vertices(polyline):
    """(point, bulge) of each vertex."""
    if polyline.dxftype() == "LWPOLYLINE":
        return [(Vec3(x, y, polyline.dxf.elevation), bulge) for x, y, bulge in polyline.get_points("xyb")]
    return [(Vec3(vertex.dxf.location), vertex.dxf.bulge) for vertex in polyline.vertices]


def segments(polyline, closed):
    """(start, end, bulge) of each side of a polyline."""
    corners = vertices(polyline)
    sides = [(a, b, bulge) for (a, bulge), (b, _) in zip(corners, corners[1:])]
    if closed and len(corners) > 1:
        last, bulge = corners[-1]
        sides.append((last, corners[0][0], bulge if polyline.is_closed else 0.0))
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


def _on_side(start, end, bulge, fraction):
    if not bulge:
        return start.lerp(end, fraction)
    half = 2 * math.atan(bulge)
    return start + (end - start).rotate(half * (fraction - 1)) * (math.sin(half * fraction) / math.sin(half))


def parameters(curve):
    """The first and the last parameter: distance on a line, angle on a round curve, sides on a polyline."""
    match curve.dxftype():
        case "LINE":
            return 0.0, curve.dxf.start.distance(curve.dxf.end)
        case "CIRCLE":
            return 0.0, math.tau
        case "ARC":
            start = math.radians(curve.dxf.start_angle)
            return start, start + sweep(curve)
        case "ELLIPSE":
            ellipse = curve.construction_tool()
            return ellipse.start_param, ellipse.start_param + ellipse.param_span
        case "SPLINE":
            return 0.0, curve.construction_tool().max_t
        case "LWPOLYLINE" | "POLYLINE":
            return 0.0, float(len(segments(curve, curve.is_closed)))
    raise AttributeError(f"{curve.dxftype()} is no curve")


def _tracer(curve):
    """The function that gives the curve's point at a parameter."""
    match curve.dxftype():
        case "LINE":
            return lambda t: curve.dxf.start.lerp(curve.dxf.end, t and t / length(curve))
        case "CIRCLE" | "ARC":
            return lambda t: next(iter(curve.vertices([math.degrees(t)])))
        case "ELLIPSE":
            return lambda t: next(iter(curve.vertices([t])))
        case "SPLINE":
            return curve.construction_tool().point
    sides = segments(curve, curve.is_closed)

    def on_polyline(t):
        index = min(int(t), len(sides) - 1)
        return _on_side(*sides[index], t - index) if sides else vertices(curve)[0][0]

    return on_polyline


def point_at(curve, parameter):
    return _tracer(curve)(parameter)


def _in_the_limit(measure, curve, last, count=256):
    """A measure of a smooth curve, extrapolated from two inscribed polygons."""
    first, trace = parameters(curve)[0], _tracer(curve)
    points = [trace(min(first + (last - first) * step / count, last)) for step in range(count + 1)]
    return (4 * measure(points) - measure(points[::2])) / 3


def _path_length(points):
    return math.fsum(a.distance(b) for a, b in zip(points, points[1:]))


def distance_at(curve, parameter):
    """The length from the start of the curve to a parameter."""
    match curve.dxftype():
        case "LINE":
            return parameter
        case "CIRCLE" | "ARC":
            return (parameter - parameters(curve)[0]) * curve.dxf.radius
        case "ELLIPSE" | "SPLINE":
            return _in_the_limit(_path_length, curve, parameter)
    sides = segments(curve, curve.is_closed)[: math.ceil(parameter)]
    return math.fsum(side_length(*side) * min(1.0, parameter - index) for index, side in enumerate(sides))


def length(curve):
    return distance_at(curve, parameters(curve)[1])


def _segment_area(radius, angle):
    return radius**2 * (angle - math.sin(angle)) / 2


def _ring_area(points):
    return math.fsum((a - points[0]).cross(b - points[0]).z / 2 for a, b in zip(points, points[1:]))


def _hatch_area(hatch):
    """A loop inside an odd number of others is a hole."""
    loops = [list(loop.flattening(1e-4, segments=32)) for loop in path.from_hatch(hatch)]

    def depth(loop):
        others = (Vec2.list(other) for other in loops if other is not loop)
        return sum(is_point_in_polygon_2d(loop[0].vec2, other) > 0 for other in others)

    return math.fsum((-1) ** depth(loop) * abs(_ring_area(loop)) for loop in loops if loop)


def outline(region):
    """The closed ring of a region that is one face with straight edges and no hole; any other has none here."""
    bodies = acis.load_dxf(region)
    rings = [ring for body in bodies for mesh in acis.mesh_from_body(body) for ring in mesh.faces_as_vertices()]
    if len(bodies) != 1 or len(rings) != 1:
        return []
    lump = bodies[0].lump
    others = lump.next_lump, lump.shell.next_shell, lump.shell.face.next_face, lump.shell.face.loop.next_loop
    return [*rings[0], rings[0][0]] if all(other.is_none for other in others) else []


def region_size(region):
    """(area, perimeter); raises for a region without an outline."""
    ring = outline(region)
    if not ring:
        raise AttributeError("the region is no plain polygon")
    return abs(_ring_area(ring)), _path_length(ring)


def extents(entity):
    return BoundingBox(outline(entity)) if entity.dxftype() == "REGION" else bbox.extents([entity])


def area(curve):
    """An open curve counts as closed by its chord."""
    match curve.dxftype():
        case "LINE":
            return 0.0
        case "CIRCLE":
            return math.pi * curve.dxf.radius**2
        case "ARC":
            return _segment_area(curve.dxf.radius, sweep(curve))
        case "ELLIPSE" | "SPLINE":
            return abs(_in_the_limit(_ring_area, curve, parameters(curve)[1]))
        case "LWPOLYLINE" | "POLYLINE":
            bows = math.fsum(_segment_area(*_bow(*side)) for side in segments(curve, closed=True) if side[2])
            return abs(_ring_area([point for point, _ in vertices(curve)]) + bows)
        case "HATCH":
            return _hatch_area(curve)
        case "REGION":
            return region_size(curve)[0]
    raise AttributeError(f"{curve.dxftype()} has no area")
