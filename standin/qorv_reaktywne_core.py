"""The suite's links from results to their sources.

A link lives in the extended data of its result, as JSON: the kind, the handles of the sources, the parameters,
and a digest of the sources' geometry at the time when the result was computed.
"""

import hashlib
import json
from typing import NamedTuple

from ezdxf.lldxf.tagwriter import TagCollector

from pyvomt.pyqxrx import QxDb
from pyvomt.pyqxrx.objects import is_free
from tolvaris import measure
from tolvaris.monitor import HostError, host_call, monitor

APP = "QORV_REAKT"
CHUNK = 250  # characters in one text of extended data
GEOMETRY_CODES = {*range(10, 48), *range(50, 59), 70, *range(210, 240)}

recomputers = {}  # by kind


class Link(NamedTuple):
    kind: str
    handles: list
    params: dict | None
    baseline: str


def link_of(data):
    """The link of an ezdxf entity, or None."""
    return Link(*json.loads("".join(tag.value for tag in data.get_xdata(APP)))) if data.has_xdata(APP) else None


def _geometry(source):
    if source is None:
        return None
    if source.dxftype() == "REGION":
        return measure.outline(source)
    return [(code, float(value) + 0.0) for code, value in TagCollector.dxftags(source) if code in GEOMETRY_CODES]


def _digest(drawing, handles):
    return hashlib.sha256(repr([_geometry(drawing.find(handle)) for handle in handles]).encode()).hexdigest()


def _store(result, kind, handles, params):
    data, drawing = result.resolve(), result.drawing
    if data is None or drawing.is_locked(data) or not is_free(data, QxDb.kForWrite):
        raise HostError("the result cannot be opened for write")
    if APP not in drawing.document.appids:
        drawing.document.appids.add(APP)
    text = json.dumps(Link(kind, list(handles), params, _digest(drawing, handles)), separators=(",", ":"))
    data.set_xdata(APP, [(1000, text[first : first + CHUNK]) for first in range(0, len(text), CHUNK)])


def _link_of_open(entity):
    if entity.mode is None:
        monitor.violation(f"the link of {entity!r} was read after its close")
    return link_of(entity.data)


@host_call()
def zarejestruj_recompute(kind, function):
    recomputers[kind] = function


@host_call()
def zapisz_reakt(result, kind, handles, params=None):
    _store(result, kind, handles, params)


@host_call()
def ma_nasza_xdata(entity):
    return _link_of_open(entity)


@host_call()
def stan_z_otwartej(entity):
    link = _link_of_open(entity)
    if not link.handles:
        return "STARY-TYP", link.kind, []
    fresh = link.baseline == _digest(entity.drawing, link.handles)
    return "AKTUALNE" if fresh else "NIEAKTUALNE", link.kind, link.handles


@host_call("NIE-PRZELICZONO")
def recompute_i_rebaseline(result):
    if monitor.held:
        monitor.violation(f"a recompute began while {monitor.held[0]!r} was open")
    link = link_of(result.resolve())
    if link.kind not in recomputers:
        return "BRAK-FN"
    if not recomputers[link.kind](result, link.handles, link.params):
        return "NIE-PRZELICZONO"
    _store(result, link.kind, link.handles, link.params)
    return "PRZELICZONO"
