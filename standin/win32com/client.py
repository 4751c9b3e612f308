"""The host's automation objects. A property that an entity lacks raises AttributeError."""

import math

from pyvomt.pyqxrx.entities import class_of
from tolvaris import measure
from tolvaris.monitor import HostError, host_call
from tolvaris.session import session

PROG_IDS = ("Tolvaris.Application", "Vomt.Application")


def com_property(*dxftypes):
    """A property of the given entity types, or of all."""

    def decorate(getter):
        monitored = host_call()(getter)

        def get(self):
            if dxftypes and self.data.dxftype() not in dxftypes:
                raise AttributeError(getter.__name__)
            return monitored(self)

        return property(get)

    return decorate


class Entity:
    def __init__(self, data):
        self.data = data

    @com_property()
    def ObjectName(self):
        return class_of(self.data).__name__

    @com_property()
    def Handle(self):
        return self.data.dxf.handle

    @com_property()
    def Layer(self):
        return self.data.dxf.layer

    @com_property(*measure.POLYLINES)
    def Coordinates(self):
        """Two numbers for each vertex of a lightweight polyline, three for one of the older kinds."""
        size = 2 if self.data.dxftype() == "LWPOLYLINE" else 3
        return tuple(coordinate for point, _ in measure.vertices(self.data) for coordinate in point.xyz[:size])

    @com_property(*measure.POLYLINES, "SPLINE")
    def Closed(self):
        return measure.is_closed(self.data)

    @com_property(*measure.POLYLINES, "CIRCLE", "ARC", "ELLIPSE", "SPLINE", "HATCH", "REGION")
    def Area(self):
        return measure.area(self.data)

    @com_property(*measure.POLYLINES, "LINE")
    def Length(self):
        return measure.length(self.data)

    @com_property("REGION")
    def Perimeter(self):
        return measure.region_size(self.data)[1]

    @com_property("CIRCLE")
    def Circumference(self):
        return measure.length(self.data)

    @com_property("ARC")
    def ArcLength(self):
        return measure.length(self.data)

    @com_property("CIRCLE", "ARC")
    def Center(self):
        return self.data.dxf.center.xyz

    @com_property("CIRCLE", "ARC")
    def Radius(self):
        return self.data.dxf.radius

    @com_property("ARC")
    def StartAngle(self):
        return math.radians(self.data.dxf.start_angle)

    @com_property("ARC")
    def EndAngle(self):
        return math.radians(self.data.dxf.end_angle)

    @com_property("LINE", "ARC")
    def StartPoint(self):
        return (self.data.start_point if self.data.dxftype() == "ARC" else self.data.dxf.start).xyz

    @com_property("LINE", "ARC")
    def EndPoint(self):
        return (self.data.end_point if self.data.dxftype() == "ARC" else self.data.dxf.end).xyz

    @host_call()
    def GetBoundingBox(self):
        box = measure.extents(self.data)
        return box.extmin.xyz, box.extmax.xyz

    @com_property("INSERT")
    def Name(self):
        return self.data.dxf.name

    @com_property("INSERT")
    def InsertionPoint(self):
        return self.data.ocs().to_wcs(self.data.dxf.insert).xyz

    @com_property("INSERT")
    def Rotation(self):
        return math.radians(self.data.dxf.rotation)

    @host_call()
    def Delete(self):
        if session.drawing.is_locked(self.data):
            raise HostError("on a locked layer")
        self.data.get_layout().delete_entity(self.data)


class Space:
    def __init__(self, layout):
        self.members = list(layout)

    @com_property()
    def Count(self):
        return len(self.members)

    @host_call()
    def Item(self, index):
        return Entity(self.members[index])


class Document:
    @com_property()
    def ModelSpace(self):
        return Space(session.drawing.model_space)

    @host_call()
    def HandleToObject(self, handle):
        data = session.drawing.find(handle)
        if data is None:
            raise HostError(f"unknown handle {handle}")
        return Entity(data)

    @host_call()
    def SendCommand(self, text):
        session.queue(text)


class Application:
    def __init__(self, prog_id):
        if prog_id not in PROG_IDS:
            raise HostError(f"invalid class string {prog_id}")

    @com_property()
    def ActiveDocument(self):
        return Document()


@host_call()
def GetActiveObject(prog_id):
    return Application(prog_id)


@host_call()
def Dispatch(prog_id):
    return Application(prog_id)
