"""A drawing: an ezdxf document, and what the host knows about it besides."""

import os
from pathlib import Path

import ezdxf
from ezdxf.lldxf.const import DXF2004, DXF2018


class Drawing:
    def __init__(self, document=None, path=None):
        self.document = document or ezdxf.new(DXF2018, units=0)
        self.path = path
        self.loaded = set(self.document.entitydb.keys()) if document else set()
        self.in_viewport = False  # on a layout, but working in model space through a viewport

    @classmethod
    def read(cls, path):
        document = ezdxf.readfile(path)
        if document.dxfversion < DXF2004:  # saved as it came, it would silently lose polylines or true colours
            document.dxfversion = DXF2018
        return cls(document, Path(path).absolute())

    @property
    def header(self):
        return self.document.header

    @property
    def on_model_tab(self):
        return bool(self.header.get("$TILEMODE", 1))

    @property
    def current_layer(self):
        return self.header.get("$CLAYER", "0")

    @property
    def model_space(self):
        return self.document.modelspace()

    @property
    def paper_space(self):
        return self.document.active_layout()

    @property
    def current_space(self):
        return self.model_space if self.on_model_tab or self.in_viewport else self.paper_space

    def find(self, handle):
        """The living object of that handle, or None."""
        found = self.document.entitydb.get(handle.upper()) if handle else None
        return found if found is not None and found.is_alive else None

    def is_locked(self, entity):
        layers = self.document.layers
        return layers.has_entry(entity.dxf.layer) and layers.get(entity.dxf.layer).is_locked()

    def save(self, path):
        """Writes a .png picture or a .dxf file. A failure leaves an existing file as it was."""
        path = Path(path)
        draft = path.with_name(f".{path.stem}.{os.getpid()}{path.suffix}")
        try:
            if path.suffix.lower() == ".png":
                from . import picture  # matplotlib is slow to load

                picture.save(self.model_space if self.on_model_tab else self.paper_space, draft)
            else:
                # Not saveas, which would name the drawing after the draft.
                with draft.open("w", encoding=self.document.output_encoding, errors="dxfreplace") as file:
                    self.document.write(file)
            draft.replace(path)
        finally:
            draft.unlink(missing_ok=True)
