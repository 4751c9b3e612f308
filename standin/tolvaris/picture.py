"""A space of the drawing as a picture on white paper."""

import logging
import re
from pathlib import Path

from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from matplotlib.figure import Figure

LONG_SIDE = 12.0  # inches
DPI = 150
FILE_NAME_FIELD = re.compile(r"%<\\AcVar Filename.*?>%")

# The host's fonts are not here. The one that replaces them has the Polish letters, so that is no news.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)


class _Frontend(Frontend):
    def draw_solid_entity(self, entity, properties):
        # The host fills the corners a, b, c, a as a triangle; as a quadrilateral they enclose nothing.
        if entity.dxftype() == "SOLID" and entity.dxf.vtx3 == entity.dxf.vtx0:
            entity = entity.copy()
            entity.dxf.vtx3 = entity.dxf.vtx2
        super().draw_solid_entity(entity, properties)

    def draw_mtext_entity(self, entity, properties):
        # The drawing keeps a field's code; the host shows its value.
        entity = entity.copy()
        entity.text = FILE_NAME_FIELD.sub(lambda _: Path(entity.doc.filename or "Rysunek1.dwg").name, entity.text)
        super().draw_mtext_entity(entity, properties)

    def override_properties(self, entity, properties):
        # The host's palette is made for a black screen: its yellow and cyan vanish on white.
        channels = [int(properties.color[i : i + 2], 16) for i in (1, 3, 5)]
        brightness = (0.30 * channels[0] + 0.59 * channels[1] + 0.11 * channels[2]) / 255
        if brightness > 0.55:
            properties.color = "#" + "".join(f"{round(c * 0.55 / brightness):02x}" for c in channels)


def save(space, path):
    figure = Figure(dpi=DPI)
    axes = figure.add_axes((0, 0, 1, 1))
    paper = LayoutProperties.from_layout(space)
    paper.set_colors("#ffffff")
    backend = MatplotlibBackend(axes, adjust_figure=False)
    frontend = _Frontend(RenderContext(space.doc), backend, Configuration.defaults())
    frontend.draw_layout(space, layout_properties=paper, filter_func=lambda e: e.dxftype() != "VIEWPORT")

    width, height = (max(side, 1e-9) for side in axes.dataLim.size) if axes.has_data() else (1, 1)
    longer = max(width, height)
    figure.set_size_inches(LONG_SIDE * max(width / longer, 0.1), LONG_SIDE * max(height / longer, 0.1))
    figure.savefig(path, facecolor="white")
