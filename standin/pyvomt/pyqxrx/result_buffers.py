"""Entity names and result buffers: group data and system variables."""

import math
import os

from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import POINT_CODES

from tolvaris.monitor import host_call, monitor
from tolvaris.session import session

from .constants import REFUSED, RTERROR, RTNORM, Vomt


class qds_name:
    """Names an entity or a selection set."""

    handle = None
    members = ()

    def __repr__(self):
        return "a selection set"


class _Value:
    """A union: only the view of the kind that it holds can be read."""

    VIEWS = {"rstring": str, "rreal": float, "rint": int, "rpoint": tuple}

    def __init__(self, value):
        self.value = value

    def __getattr__(self, view):
        if view not in self.VIEWS or not isinstance(self.value, self.VIEWS[view]):
            raise AttributeError(view)
        return self.value


class resbuf:
    def __init__(self, restype=0, value=None, rbnext=None):
        self.restype, self.resval, self.rbnext = restype, _Value(value), rbnext

    def __repr__(self):
        return "a chain of result buffers"


def _groups(entity):
    """(code, value) as the host gives them: points whole, angles in radians."""
    groups = []
    for code, value in TagCollector.dxftags(entity):
        if code in POINT_CODES:
            groups.append((code, (value, 0.0, 0.0)))
        elif groups and groups[-1][0] in POINT_CODES and code - groups[-1][0] in (10, 20):
            first, (x, y, z) = groups[-1]
            groups[-1] = (first, (x, value, z) if code - first == 10 else (x, y, value))
        else:
            groups.append((code, math.radians(value) if 50 <= code <= 58 else value))
    return groups


@host_call(None)
def qxdbEntGet(name):
    entity = session.drawing.find(name.handle)
    if entity is None:
        return None
    chain = None
    for code, value in reversed(_groups(entity)):
        chain = resbuf(code, value, chain)
    monitor.hold(chain)
    return chain


@host_call(releases=True)
def qxutRelRb(chain):
    monitor.release(chain)
    return RTNORM


@host_call(RTERROR)
def qxdbHandEnt(handle, name):
    if session.drawing.find(handle) is None:
        return RTERROR
    name.handle = handle.upper()
    return RTNORM


@host_call(REFUSED)
def qxdbGetObjectId(object_id, name):
    if session.drawing.find(name.handle) is None:
        return Vomt.eInvalidInput
    object_id.drawing, object_id.handle = session.drawing, name.handle
    return Vomt.eOk


@host_call(REFUSED)
def qxdbGetQdsName(name, object_id):
    if object_id.resolve() is None:
        return Vomt.eInvalidInput
    name.handle = object_id.handle
    return Vomt.eOk


def _variable(name):
    path = session.drawing.path
    known = {
        "DWGNAME": path.name if path else "Rysunek1.dwg",
        "DWGPREFIX": f"{path.parent if path else session.home}{os.sep}",
        "MENUNAME": str(session.install_dir / "qorv"),  # the suite's partial menu, which was loaded last
        **session.variables,
    }
    value = known[name] if name in known else session.drawing.header.get(f"${name}")
    return float(value) if name == "TEXTSIZE" and value is not None else value


@host_call(RTERROR)
def qxedGetVar(name, buffer):
    value = _variable(name.upper())
    if value is None:
        return RTERROR
    buffer.resval = _Value(value)
    return RTNORM
