"""A space of the drawing as a picture on white paper."""

import contextlib
import logging
import re
from pathlib import Path

from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from matplotlib.figure import Figure
from matplotlib.image import AxesImage
from matplotlib.transforms import Affine2D
from PIL import Image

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


def _draw_image(axes, image):
    """Beneath everything else; a file that cannot be read leaves only its place."""
    origin, u, v = image.dxf.insert, image.dxf.u_pixel, image.dxf.v_pixel
    columns, rows = image.dxf.image_size.vec2
    to_world = Affine2D.from_values(u.x, u.y, v.x, v.y, origin.x, origin.y)
    axes.update_datalim(to_world.transform([(0, 0), (columns, 0), (columns, rows), (0, rows)]))
    with contextlib.suppress(OSError), Image.open(image.image_def.dxf.filename) as file:
        layer = AxesImage(axes, transform=to_world + axes.transData, extent=(0, columns, 0, rows), zorder=-1)
        layer.set_data(file.convert("RGBA"))
        axes.add_image(layer)


def save(space, path):
    figure = Figure(dpi=DPI)
    axes = figure.add_axes((0, 0, 1, 1))
    paper = LayoutProperties.from_layout(space)
    paper.set_colors("#ffffff")
    backend = MatplotlibBackend(axes, adjust_figure=False)
    frontend = _Frontend(RenderContext(space.doc), backend, Configuration.defaults())
    for image in space.query("IMAGE"):
        _draw_image(axes, image)
    frontend.draw_layout(space, layout_properties=paper, filter_func=lambda e: e.dxftype() not in ("VIEWPORT", "IMAGE"))

    width, height = (max(side, 1e-9) for side in axes.dataLim.size) if axes.has_data() else (1, 1)
    longer = max(width, height)
    figure.set_size_inches(LONG_SIDE * max(width / longer, 0.1), LONG_SIDE * max(height / longer, 0.1))
    figure.savefig(path, facecolor="white")
