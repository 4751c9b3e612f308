"""What every entity has, and the entities that are no curves."""

import math

from ezdxf.entities import factory

from tolvaris import measure
from tolvaris.monitor import host_call
from tolvaris.session import session

from .constants import REFUSED, QxDb, Vomt
from .geometry import QxGePoint3d
from .objects import QxDbObject, QxDbObjectId, reads, writes

CLASSES = {}  # by DXF type
TABLE_APP = "TOLVARIS_TABLE"  # extended data that makes a block reference count as a native table


def class_of(data):
    if data.has_xdata(TABLE_APP):
        return QxDbTable
    if data.dxftype() == "POLYLINE" and not data.is_2d_polyline:
        return CLASSES["3D POLYLINE"] if data.is_3d_polyline else QxDbEntity
    return CLASSES.get(data.dxftype(), QxDbEntity)


def open_entity(drawing, data, mode, may_be_untyped):
    if mode == QxDb.kForWrite and drawing.is_locked(data):
        return Vomt.eOnLockedLayer, None
    untyped = may_be_untyped and session.untyped and data.dxf.handle in drawing.loaded
    return (QxDbEntity if untyped else class_of(data))._open(drawing, data, mode)


class QxDbEntity(QxDbObject):
    def __init_subclass__(cls, dxftype=None):
        if dxftype:
            cls.dxftype = dxftype
            CLASSES[dxftype] = cls

    def _create(self, **attributes):
        self._hold(factory.new(self.dxftype, attributes))
        self.data.dxf.discard("layer")  # settled when the entity is appended

    def _erase(self):
        self.data.get_layout().delete_entity(self.data)
        return Vomt.eOk

    @reads(REFUSED)
    def getGeomExtents(self, extents):
        box = measure.extents(self.data)
        if not box.has_data:
            return Vomt.eNotApplicable
        extents.low, extents.high = box.extmin, box.extmax
        return Vomt.eOk

    @writes(REFUSED)
    def transformBy(self, transformation):
        self.data.transform(transformation.matrix)
        return Vomt.eOk

    @reads()
    def layer(self):
        return self.data.dxf.layer

    @writes()
    def setLayer(self, name):
        if not (self.drawing or session.drawing).document.layers.has_entry(name):
            return Vomt.eKeyNotFound
        self.data.dxf.layer = name
        return Vomt.eOk

    @writes()
    def setColorIndex(self, index):
        self.data.dxf.color = index
        return Vomt.eOk

    @writes()
    def setLinetype(self, linetype):
        self.data.dxf.linetype = linetype.resolve().dxf.name
        return Vomt.eOk

    @writes()
    def setDatabaseDefaults(self):
        self.data.dxf.layer = session.drawing.current_layer


class QxDbTable(QxDbEntity):
    pass


class QxDbPoint(QxDbEntity, dxftype="POINT"):
    @host_call()
    def __init__(self, position):
        self._create(location=position.vec)


class QxDbSolid(QxDbEntity, dxftype="SOLID"):
    @host_call()
    def __init__(self, *corners):
        if len(corners) not in (0, 3, 4):
            raise TypeError("a solid takes no, three or four points")
        corners = (*corners, corners[2]) if len(corners) == 3 else corners
        self._create(**{f"vtx{index}": corner.vec for index, corner in enumerate(corners)})

    @writes()
    def setPointAt(self, index, corner):
        self.data.dxf.set(f"vtx{index}", corner.vec)


class QxDbText(QxDbEntity, dxftype="TEXT"):
    @host_call()
    def __init__(self, position, text):
        self._create(insert=position.vec, text=text)

    @reads()
    def position(self):
        return QxGePoint3d(*self.data.dxf.insert)

    @writes()
    def setPosition(self, point):
        self.data.dxf.insert = point.vec

    @reads()
    def textString(self):
        return self.data.dxf.text

    @writes()
    def setTextString(self, text):
        self.data.dxf.text = text

    @writes()
    def setHeight(self, height):
        self.data.dxf.height = height

    @writes()
    def setRotation(self, angle):
        self.data.dxf.rotation = math.degrees(angle)

    @writes()
    def setTextStyle(self, style):
        self.data.dxf.style = style.resolve().dxf.name

    @writes()
    def setHorizontalMode(self, mode):
        self.data.dxf.halign = mode

    @writes()
    def setVerticalMode(self, mode):
        self.data.dxf.valign = mode

    @writes()
    def setAlignmentPoint(self, point):
        self.data.dxf.align_point = point.vec

    @writes()
    def adjustAlignment(self):
        """Nothing to do: a reader of DXF places an aligned text by its alignment point."""


class QxDbAttributeDefinition(QxDbText, dxftype="ATTDEF"):
    @host_call()
    def __init__(self, position, default, tag, prompt):
        self._create(insert=position.vec, text=default, tag=tag, prompt=prompt)


class QxDbAttribute(QxDbText, dxftype="ATTRIB"):
    @host_call()
    def __init__(self, position, text, tag, style):
        self._create(insert=position.vec, text=text, tag=tag, style=style.resolve().dxf.name)


class QxDbMText(QxDbEntity, dxftype="MTEXT"):
    kMiddleCenter = 5

    @host_call()
    def __init__(self):
        self._create()

    @writes()
    def setLocation(self, point):
        self.data.dxf.insert = point.vec

    @writes()
    def setTextHeight(self, height):
        self.data.dxf.char_height = height

    @writes()
    def setAttachment(self, attachment):
        self.data.dxf.attachment_point = attachment

    @writes()
    def setContents(self, text):
        self.data.text = text

    @writes()
    def setRotation(self, angle):
        self.data.dxf.rotation = math.degrees(angle)


class QxDbBlockReference(QxDbEntity, dxftype="INSERT"):
    @host_call()
    def __init__(self, position, definition):
        self._create(insert=position.vec, name=definition.resolve().dxf.name)

    @reads()
    def position(self):
        return QxGePoint3d(*self.data.ocs().to_wcs(self.data.dxf.insert))

    @writes()
    def setNormal(self, normal):
        """The reference stays where it is; DXF holds its position in the plane of the normal."""
        position = self.data.ocs().to_wcs(self.data.dxf.insert)
        self.data.dxf.extrusion = normal.vec.normalize()
        self.data.dxf.insert = self.data.ocs().from_wcs(position)

    @reads()
    def rotation(self):
        return math.radians(self.data.dxf.rotation)

    @writes()
    def setRotation(self, angle):
        self.data.dxf.rotation = math.degrees(angle)

    @writes(REFUSED)
    def appendAttribute(self, attribute):
        if self.drawing is None or attribute.drawing is not None:
            return Vomt.eInvalidInput
        given = attribute.data.dxf
        attribute.data = self.data.add_attrib(given.tag, given.text, given.insert, attribute.data.dxfattribs())
        attribute.drawing = self.drawing
        return Vomt.eOk

    @reads()
    def blockTableRecord(self):
        return QxDbObjectId(self.drawing, self.data.block().block_record_handle)
