"""Curves, and the hatch and the region, which have an area like them."""

import math

from tolvaris import measure
from tolvaris.monitor import host_call

from .constants import NOTHING, REFUSED, Vomt
from .entities import QxDbEntity
from .geometry import QxGePoint3d
from .objects import reads, writes


class QxDbCurve(QxDbEntity):
    @reads()
    def isClosed(self):
        return measure.is_closed(self.data)

    @reads(NOTHING)
    def length(self):
        return Vomt.eOk, measure.length(self.data)

    @reads(NOTHING)
    def getArea(self):
        return Vomt.eOk, measure.area(self.data)

    @reads(NOTHING)
    def getStartParam(self):
        return Vomt.eOk, measure.parameters(self.data)[0]

    @reads(NOTHING)
    def getEndParam(self):
        return Vomt.eOk, measure.parameters(self.data)[1]

    def _holds(self, parameter):
        first, last = measure.parameters(self.data)
        return first <= parameter <= last

    @reads(NOTHING)
    def getDistAtParam(self, parameter):
        if not self._holds(parameter):
            return Vomt.eInvalidInput, None
        return Vomt.eOk, measure.distance_at(self.data, parameter)

    @reads(REFUSED)
    def getPointAtParam(self, parameter, point):
        if not self._holds(parameter):
            return Vomt.eInvalidInput
        point.assign(measure.point_at(self.data, parameter))
        return Vomt.eOk


class QxDbEllipse(QxDbCurve, dxftype="ELLIPSE"):
    pass


class QxDbSpline(QxDbCurve, dxftype="SPLINE"):
    pass


class QxDb2dPolyline(QxDbCurve, dxftype="POLYLINE"):
    pass


class QxDb3dPolyline(QxDbCurve, dxftype="3D POLYLINE"):
    pass


class QxDbHatch(QxDbEntity, dxftype="HATCH"):
    @reads(NOTHING)
    def getArea(self):
        return Vomt.eOk, measure.area(self.data)


class QxDbRegion(QxDbEntity, dxftype="REGION"):
    @reads(NOTHING)
    def getArea(self):
        return Vomt.eOk, measure.area(self.data)

    @reads(NOTHING)
    def getPerimeter(self):
        return Vomt.eOk, measure.region_size(self.data)[1]


class QxDbLine(QxDbCurve, dxftype="LINE"):
    @host_call()
    def __init__(self, start, end):
        self._create(start=start.vec, end=end.vec)

    @reads()
    def startPoint(self):
        return QxGePoint3d(*self.data.dxf.start)

    @reads()
    def endPoint(self):
        return QxGePoint3d(*self.data.dxf.end)


class _Round(QxDbCurve):
    @reads()
    def center(self):
        return QxGePoint3d(*self.data.dxf.center)

    @reads()
    def radius(self):
        return self.data.dxf.radius


class QxDbCircle(_Round, dxftype="CIRCLE"):
    @host_call()
    def __init__(self, centre, normal, radius):
        self._create(center=centre.vec, extrusion=normal.vec, radius=radius)

    @reads()
    def diameter(self):
        return 2 * self.data.dxf.radius


class QxDbArc(_Round, dxftype="ARC"):
    @host_call()
    def __init__(self, centre, radius, start, end):
        self._create(center=centre.vec, radius=radius, start_angle=math.degrees(start), end_angle=math.degrees(end))

    @reads()
    def startAngle(self):
        return math.radians(self.data.dxf.start_angle)

    @reads()
    def endAngle(self):
        return math.radians(self.data.dxf.end_angle)

    @reads()
    def totalAngle(self):
        return measure.sweep(self.data)

    @reads()
    def length(self):
        """A bare number, unlike that of the other curves."""
        return measure.length(self.data)


class QxDbPolyline(QxDbCurve, dxftype="LWPOLYLINE"):
    @host_call()
    def __init__(self):
        self._create()

    @writes()
    def addVertexAt(self, index, point, *shape):
        bulge, start_width, end_width = shape or (0.0, 0.0, 0.0)
        vertex = (point.x, point.y, start_width, end_width, bulge)
        if index == len(self.data):
            self.data.append(vertex)
        else:
            self.data.insert(index, vertex)

    @writes()
    def setClosed(self, closed):
        self.data.closed = closed

    @writes()
    def setConstantWidth(self, width):
        self.data.dxf.const_width = width

    @reads()
    def numVerts(self):
        return len(self.data)

    @reads(REFUSED)
    def getPointAt(self, index, point):
        if not 0 <= index < len(self.data):
            return Vomt.eInvalidInput
        point.assign((*self.data[index][:2], self.data.dxf.elevation))
        return Vomt.eOk
