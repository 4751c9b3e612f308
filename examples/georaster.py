"""georaster.py OUT: places a rotated site map, draws a surveyed plot over it and saves a .png or a .dxf."""

import sys
from pathlib import Path

import qorv_georaster_impl as raster
from tolvaris.session import session

PLOT = [(7500170, 5788466), (7500210, 5788466), (7500210, 5788422), (7500170, 5788422)]  # EPSG:2178

path = str(Path(__file__).absolute().with_name("site_map.png"))
geo = raster.czytaj_georef(path)
print(raster._raport(path, geo))
placed, message = raster.osadz_raster(path, geo)
print(message)

model = session.drawing.model_space
model.add_lwpolyline(PLOT, close=True, dxfattribs={"color": 1, "lineweight": 70})
for code, (x, y) in geo["rogi"].items():
    above = code in ("LG", "PG")
    model.add_circle((x, y), 1)
    model.add_text(f"{x:.2f}, {y:.2f}", dxfattribs={"height": 2, "insert": (x - 17, y + (5 if above else -7))})
session.drawing.save(sys.argv[1])
sys.exit(0 if placed else 1)
