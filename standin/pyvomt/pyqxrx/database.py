"""The database of a drawing, and the functions that open its objects by id."""

from ezdxf import DXFError
from ezdxf.entities import is_graphic_entity

from tolvaris.drawing import Drawing
from tolvaris.monitor import host_call
from tolvaris.session import session

from .constants import NOTHING, REFUSED, Vomt
from .entities import open_entity
from .images import QxDbRasterImageDef
from .objects import QxDbObject, QxDbObjectId
from .tables import QxDbBlockTable, QxDbBlockTableRecord, QxDbLayerTable, QxDbLinetypeTable, QxDbTextStyleTable


class QxDbDatabase:
    def __init__(self, *flags, drawing=None):
        self.drawing = drawing or Drawing()

    @host_call(REFUSED)
    def readDwgFile(self, path):
        """Reads DXF, whatever the file is called."""
        try:
            self.drawing = Drawing.read(path)
        except (OSError, DXFError):
            return Vomt.eInvalidInput
        return Vomt.eOk

    @host_call(NOTHING)
    def getBlockTable(self, mode):
        return QxDbBlockTable._open(self.drawing, self.drawing.document.block_records, mode)

    @host_call(NOTHING)
    def getLayerTable(self, mode):
        return QxDbLayerTable._open(self.drawing, self.drawing.document.layers, mode)

    @host_call(NOTHING)
    def getLinetypeTable(self, mode):
        return QxDbLinetypeTable._open(self.drawing, self.drawing.document.linetypes, mode)

    @host_call(NOTHING)
    def getTextStyleTable(self, mode):
        return QxDbTextStyleTable._open(self.drawing, self.drawing.document.styles, mode)

    @host_call()
    def textstyle(self):
        current = self.drawing.document.styles.get(self.drawing.header.get("$TEXTSTYLE", "Standard"))
        return QxDbObjectId(self.drawing, current.dxf.handle)

    @host_call()
    def insunits(self):
        return self.drawing.header.get("$INSUNITS", 0)

    @host_call()
    def tilemode(self):
        return self.drawing.on_model_tab

    @host_call(REFUSED)
    def getUcs(self, origin, x_axis, y_axis):
        origin.assign(self.drawing.header.get("$UCSORG", (0, 0, 0)))
        x_axis.assign(self.drawing.header.get("$UCSXDIR", (1, 0, 0)))
        y_axis.assign(self.drawing.header.get("$UCSYDIR", (0, 1, 0)))
        return Vomt.eOk

    @host_call()
    def currentSpaceId(self):
        return QxDbObjectId(self.drawing, self.drawing.current_space.block_record_handle)


@host_call()
def qxdbWorkingDatabase():
    return QxDbDatabase(drawing=session.drawing)


@host_call(NOTHING)
def qxdbOpenObject(object_id, mode):
    data = object_id.resolve()
    if data is None:
        return Vomt.eWasErased, None
    if is_graphic_entity(data):
        return open_entity(object_id.drawing, data, mode, may_be_untyped=False)
    if data.dxftype() == "IMAGEDEF":
        return QxDbRasterImageDef._open(object_id.drawing, data, mode)
    # A space opened by its id comes as a plain object.
    is_definition = data.dxftype() == "BLOCK_RECORD" and not data.is_any_layout
    return (QxDbBlockTableRecord if is_definition else QxDbObject)._open(object_id.drawing, data, mode)


@host_call(NOTHING)
def qxdbOpenQxDbEntity(object_id, mode, open_erased):
    data = object_id.resolve()
    if data is None or not is_graphic_entity(data):
        return Vomt.eWasErased, None
    return open_entity(object_id.drawing, data, mode, may_be_untyped=True)
