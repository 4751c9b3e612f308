"""Symbol tables and their records."""

from ezdxf.entities import factory
from ezdxf.lldxf.validator import is_valid_layer_name

from tolvaris.monitor import host_call

from .constants import NOTHING, REFUSED, QxDb, Vomt
from .entities import open_entity
from .objects import QxDbObject, QxDbObjectId, reads, writes


XREF_DEPENDENT = 16


def _is_legal(name):
    """The bar belongs to the names that an external reference brings."""
    return bool(name.strip()) and "|" not in name and is_valid_layer_name(name)


class _Iterator:
    """Stands at the first of the members that were there when it was made."""

    def __init__(self, drawing, members):
        self.drawing, self.members, self.position = drawing, list(members), 0

    @host_call()
    def start(self):
        self.position = 0

    @host_call()
    def done(self):
        return self.position >= len(self.members)

    @host_call()
    def step(self):
        self.position += 1


class QxDbBlockTableRecordIterator(_Iterator):
    @host_call(NOTHING)
    def getEntity(self, mode=QxDb.kForRead):
        entity = self.members[self.position]
        if not entity.is_alive:
            return Vomt.eWasErased, None
        return open_entity(self.drawing, entity, mode, may_be_untyped=True)


class QxDbSymbolTableIterator(_Iterator):
    @host_call(NOTHING)
    def getRecord(self, mode):
        """A plain record, whatever the table."""
        return QxDbSymbolTableRecord._open(self.drawing, self.members[self.position], mode)


class QxDbSymbolTableRecord(QxDbObject):
    @host_call()
    def __init__(self):
        self._hold(factory.new(self.dxftype))

    @reads(NOTHING)
    def getName(self):
        return Vomt.eOk, self.data.dxf.name

    @writes()
    def setName(self, name):
        self.data.dxf.unprotected_set("name", name)  # an illegal name is refused by the table
        return Vomt.eOk

    def _join(self, table):
        table.add_entry(self.data)
        factory.bind(self.data, table.doc)  # gives it its handle


class QxDbLayerTableRecord(QxDbSymbolTableRecord):
    dxftype = "LAYER"

    @reads()
    def isDependent(self):
        return bool(self.data.dxf.flags & XREF_DEPENDENT)

    @writes(REFUSED)
    def setName(self, name):
        if self.drawing is None:
            self.data.dxf.unprotected_set("name", name)
            return Vomt.eOk
        layers, old = self.drawing.document.layers, self.data.dxf.name
        if not _is_legal(name) or old.upper() in ("0", "DEFPOINTS") or self.data.dxf.flags & XREF_DEPENDENT:
            return Vomt.eInvalidInput
        if layers.has_entry(name) and layers.get(name) is not self.data:
            return Vomt.eDuplicateRecordName
        self.data.dxf.name = name
        layers.entries = {layers.key(layer.dxf.name): layer for layer in layers}  # each keeps its place
        self.data._rename_layer_references(old, name)
        if layers.key(self.drawing.current_layer) == layers.key(old):
            self.drawing.header["$CLAYER"] = name
        return Vomt.eOk

    @writes()
    def setColor(self, colour):
        self.data.color = colour.index

    @writes()
    def setLineWeight(self, weight):
        self.data.dxf.lineweight = weight

    @writes()
    def setIsPlottable(self, plottable):
        self.data.dxf.plot = int(plottable)


class QxDbTextStyleTableRecord(QxDbSymbolTableRecord):
    dxftype = "STYLE"

    @writes()
    def setFileName(self, font):
        self.data.dxf.font = font


class QxDbLinetypeTableRecord(QxDbSymbolTableRecord):
    dxftype = "LTYPE"
    period, dashes = 0.0, ()

    def _join(self, table):
        self.data.setup_pattern([self.period, *self.dashes])
        super()._join(table)

    @writes()
    def setNumDashes(self, count):
        self.dashes = [0.0] * count

    @writes()
    def setPatternLength(self, length):
        self.period = length

    @writes()
    def setDashLengthAt(self, index, length):
        self.dashes[index] = length


class QxDbBlockTableRecord(QxDbSymbolTableRecord):
    dxftype = "BLOCK_RECORD"
    origin = (0, 0, 0)

    def _join(self, table):
        self.data = table.doc.blocks.new(self.data.dxf.name, self.origin).block_record

    def _erase(self):
        self.drawing.document.blocks.delete_block(self.data.dxf.name, safe=False)
        return Vomt.eOk

    @writes()
    def setOrigin(self, point):
        self.origin = point.vec

    @writes(NOTHING)
    def appendQxDbEntity(self, entity):
        if self.drawing is None or entity.drawing is not None or entity.mode is None:
            return Vomt.eInvalidInput, None
        if not entity.data.dxf.hasattr("layer"):
            entity.data.dxf.layer = self.drawing.current_layer if self.data.is_any_layout else "0"
        self.data.block_layout.add_entity(entity.data)
        entity.drawing = self.drawing
        return Vomt.eOk, QxDbObjectId(self.drawing, entity.data.dxf.handle)

    @reads(NOTHING)
    def newIterator(self):
        return Vomt.eOk, QxDbBlockTableRecordIterator(self.drawing, self.data.block_layout)


class QxDbSymbolTable(QxDbObject):
    @reads()
    def has(self, name):
        return self.data.has_entry(name)

    @reads(NOTHING)
    def getAt(self, name, mode):
        if not self.data.has_entry(name):
            return Vomt.eKeyNotFound, None
        return self.record_class._open(self.drawing, self.data.get(name), mode)

    @reads(NOTHING)
    def newIterator(self):
        return Vomt.eOk, QxDbSymbolTableIterator(self.drawing, self.data)

    @reads(NOTHING)
    def getObjIdAt(self, name):
        if not self.data.has_entry(name):
            return Vomt.eKeyNotFound, None
        return Vomt.eOk, QxDbObjectId(self.drawing, self.data.get(name).dxf.handle)

    @writes(REFUSED)
    def add(self, record):
        name = record.data.dxf.get("name", "")
        if not name or not is_valid_layer_name(name):
            return Vomt.eInvalidInput
        if self.data.has_entry(name):
            return Vomt.eDuplicateRecordName
        record._join(self.data)
        record.drawing = self.drawing
        return Vomt.eOk


class QxDbBlockTable(QxDbSymbolTable):
    record_class = QxDbBlockTableRecord


class QxDbLinetypeTable(QxDbSymbolTable):
    record_class = QxDbLinetypeTableRecord


class QxDbLayerTable(QxDbSymbolTable):
    record_class = QxDbLayerTableRecord


class QxDbTextStyleTable(QxDbSymbolTable):
    record_class = QxDbTextStyleTableRecord
