"""Raster images, their definitions and the dictionary in which those are filed."""

from ezdxf.entities import factory
from PIL import Image

from tolvaris.monitor import host_call

from .constants import NOTHING, REFUSED, Vomt
from .entities import QxDbEntity
from .objects import QxDbObject, QxDbObjectId, is_free, reads, writes

Image.MAX_IMAGE_PIXELS = None  # an orthophoto is large by nature


def image_dictionary(document):
    """The ezdxf dictionary of the image definitions, or None."""
    return next((entry for key, entry in document.rootdict.items() if key.endswith("_IMAGE_DICT")), None)


class QxDbDictionary(QxDbObject):
    @classmethod
    @host_call(None)
    def cast(cls, opened):
        if opened.data.dxftype() != "DICTIONARY":
            return None
        opened.__class__ = cls
        return opened

    @reads()
    def has(self, name):
        return name in self.data

    @writes(NOTHING)
    def setAt(self, name, member):
        """Displaces an entry of the same name."""
        if member.drawing is not None or member.mode is None:
            return Vomt.eInvalidInput, None
        document = self.drawing.document
        factory.bind(member.data, document)
        document.objects.add_object(member.data)
        member.data.dxf.owner = self.data.dxf.handle
        member.drawing = self.drawing
        self.data[name] = member.data
        return Vomt.eOk, QxDbObjectId(self.drawing, member.data.dxf.handle)


class QxDbRasterImageDef(QxDbObject):
    @host_call()
    def __init__(self):
        self._hold(factory.new("IMAGEDEF", {"loaded": 0}))

    def _erase(self):
        document = self.drawing.document
        dictionary = image_dictionary(document)
        dictionary.discard(next(name for name, member in dictionary.items() if member is self.data))
        document.objects.delete_entity(self.data)
        return Vomt.eOk

    @staticmethod
    @host_call()
    def imageDictionary(database):
        dictionary = image_dictionary(database.drawing.document)
        return QxDbObjectId() if dictionary is None else QxDbObjectId(database.drawing, dictionary.dxf.handle)

    @staticmethod
    @host_call(REFUSED)
    def createImageDictionary(database, object_id):
        # ezdxf makes the dictionary, and the settings that go with it, only for a first definition.
        document = database.drawing.document
        first = document.add_image_def("first", (1, 1))
        image_dictionary(document).discard("first")
        document.objects.delete_entity(first)
        return Vomt.eOk

    @writes()
    def setSourceFileName(self, path):
        self.data.dxf.filename = path

    @writes(REFUSED)
    def load(self):
        try:
            with Image.open(self.data.dxf.filename) as file:
                self.data.dxf.image_size = file.size
        except (OSError, ValueError):
            return Vomt.eInvalidInput
        self.data.dxf.loaded = 1
        return Vomt.eOk

    @reads(False)
    def isLoaded(self):
        return bool(self.data.dxf.loaded)


class QxDbRasterImage(QxDbEntity, dxftype="IMAGE"):
    class ImageDisplayOpt:
        kShow = 1

    @host_call()
    def __init__(self):
        self._create(flags=0)
        self.data.post_bind_hook = lambda: None  # ezdxf would look for the definition, which comes later

    @writes()
    def setImageDefId(self, definition_id):
        definition = definition_id.resolve()
        if not is_free(definition, self.mode):
            return Vomt.eWasOpen
        self.data.image_def = definition
        self.data.dxf.image_size = definition.dxf.image_size
        self.data.reset_boundary_path()
        del self.data.post_bind_hook
        self.data.post_bind_hook()
        return Vomt.eOk

    @writes()
    def setOrientation(self, origin, u, v):
        """`u` and `v` are whole edges; DXF holds those of one pixel."""
        dxf = self.data.dxf
        dxf.insert, dxf.u_pixel, dxf.v_pixel = origin.vec, u.vec / dxf.image_size.x, v.vec / dxf.image_size.y

    @writes()
    def setDisplayOpt(self, option, on):
        self.data.set_flag_state(option, on)
