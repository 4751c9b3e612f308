"""The suite's typed access to untyped entities. A refused `as_curve` plays a host that cannot give it."""

from pyvomt.pyqxrx import QxGePoint3d
from tolvaris import measure
from tolvaris.monitor import host_call, monitor

BUILD = 260827


def _curve(view):
    """A view is the entity itself, and dies with it."""
    if view.mode is None:
        monitor.violation(f"a curve view of {view!r} was used after its close")
    return view.data


@host_call(None)
def build_num():
    return BUILD


@host_call(None)
def as_curve(entity):
    return entity if _curve(entity).dxftype() in measure.CURVES else None


@host_call(None)
def curve_area(view):
    return measure.area(_curve(view))


@host_call(None)
def curve_len(view):
    return measure.length(_curve(view))


@host_call((None, 0.0))
def curve_mid(view):
    """The point at the middle parameter, and the direction of the curve as it leaves that point."""
    curve = _curve(view)
    first, last = measure.parameters(curve)
    middle = (first + last) / 2
    here, ahead = (measure.point_at(curve, t) for t in (middle, middle + (last - first) * 1e-6))
    return QxGePoint3d(*here), (ahead - here).angle


@host_call()
def curve_closed(view):
    return measure.is_closed(_curve(view))
