"""The suite's roof core: plane geometry, and the straight skeleton of an outline."""

import math

import cgal_skeleton
from tolvaris.monitor import host_call

EPS = 1e-9
SAME_PLACE = 1e-7  # drawing units; well above the rounding of national-grid coordinates
SAME_NODE = 1e-7  # of the longest edge


def _v(p, q):
    return q[0] - p[0], q[1] - p[1]


def _cross(u, w):
    return u[0] * w[1] - u[1] * w[0]


def _edges(ring):
    return zip(ring, [*ring[1:], *ring[:1]])


def _signed_area(poly):
    return sum(_cross(_v(poly[0], a), _v(poly[0], b)) for a, b in _edges(poly)) / 2


def _pt_seg(p, a, b):
    (px, py), (dx, dy) = _v(a, p), _v(a, b)
    squared = dx * dx + dy * dy
    t = min(max((px * dx + py * dy) / squared, 0.0), 1.0) if squared else 0.0
    return math.hypot(px - t * dx, py - t * dy)


@host_call()
def _clean(poly):
    """The corners, counter-clockwise: without repeated points, and without those that lie on a straight edge."""
    ring = []
    for point in ((float(p[0]), float(p[1])) for p in poly):
        if not ring or math.dist(point, ring[-1]) > SAME_PLACE:
            ring.append(point)
    while len(ring) > 1 and math.dist(ring[0], ring[-1]) <= SAME_PLACE:
        ring.pop()
    for i in reversed(range(len(ring))):
        if len(ring) > 2 and _pt_seg(ring[i], ring[i - 1], ring[(i + 1) % len(ring)]) <= SAME_PLACE:
            del ring[i]
    return ring if _signed_area(ring) >= 0 else ring[:1] + ring[:0:-1]


def _covers(ring, p):
    turns = (math.atan2(_cross(u, w), u[0] * w[0] + u[1] * w[1]) for u, w in _edges([_v(p, q) for q in ring]))
    return abs(sum(turns)) > math.pi or any(_pt_seg(p, a, b) <= 1e-6 for a, b in _edges(ring))


def _snapped(values):
    """Values that differ only by rounding, made equal."""
    return [next(other for other in values if abs(other - value) <= SAME_NODE) for value in values]


@host_call({"ok": False, "ridges": []})
def straight_skeleton(pts):
    """Each segment runs uphill, and one that starts at a corner starts exactly there."""
    ring = _clean(pts)
    if len(ring) < 3:
        return {"ok": False, "ridges": []}

    # CGAL constructs its nodes in doubles, and goes astray where two walls are almost, but not exactly, in line.
    # So it gets the outline in the frame of the longest edge, at about unit size, with such walls aligned.
    origin, end = (complex(*p) for p in max(_edges(ring), key=lambda edge: math.dist(*edge)))
    axis = (end - origin) / abs(end - origin) * 2.0 ** math.frexp(abs(end - origin))[1]
    local = [(complex(*p) - origin) / axis for p in ring]
    corners = list(zip(_snapped([p.real for p in local]), _snapped([p.imag for p in local])))
    bisectors = cgal_skeleton.bisectors(corners)
    if bisectors is None:
        return {"ok": False, "ridges": []}

    places = dict(zip(corners, ring))

    def merged(node):
        near = (place for known, place in places.items() if math.dist(known, node[:2]) <= SAME_NODE)
        at = origin + complex(*node[:2]) * axis
        return next(near, None) or places.setdefault(node[:2], (at.real, at.imag))

    def uphill(ends):
        return sorted(ends, key=lambda node: (round(node[2], 9), node[:2]))

    segments = (tuple(map(merged, uphill(ends))) for ends in bisectors)
    return {"ok": True, "ridges": [(a, b) for a, b in dict.fromkeys(segments) if a != b]}


@host_call()
def waliduj_szkielet(pts, ridges):
    ring = _clean(pts)
    reflex = sum(_cross(u, w) < -EPS for u, w in _edges([_v(a, b) for a, b in _edges(ring)]))
    bad = [p for p in dict.fromkeys(tuple(p) for ends in ridges for p in ends) if not _covers(ring, p)]
    return {"ok": not bad, "reflex": reflex, "bad": bad}
