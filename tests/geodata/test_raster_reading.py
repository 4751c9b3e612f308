import builtins
import io
import math
import os
import random
import struct

import numpy as np
import pytest
import qorv_georaster_impl as raster
from PIL import Image
from qorv_georaster_impl import czytaj_georef

from support.watchdog import bounded
from support.rasters import NORTH_UP, ROTATED, gdal_corners, write_raster

SCALE, TIEPOINT, MATRIX, KEYS = 33550, 33922, 34264, 34735
SCALED = {SCALE: ("d", 2, 4, 0), TIEPOINT: ("d", 10, 20, 0, 500, 300, 0)}
WORLD = "0.5\n0\n0\n-0.5\n1000.25\n2000.75\n"
GEOTRANSFORM = "<GeoTransform>700, 2, 0, 400, 0, -2</GeoTransform>"
WKT = 'PROJCS["CS92",GEOGCS["ETRS89",SPHEROID["GRS 1980",AUTHORITY["EPSG","7019"]]],AUTHORITY["EPSG","2180"]]'


def tiff(tags):
    """200 by 100 pixels; a tag is its `struct` code followed by its values."""
    tags = {256: ("H", 200), 257: ("I", 100), **tags}
    entries, data = b"", b""
    for tag, (code, *values) in tags.items():
        field = struct.pack(f"<{len(values)}{code}", *values)
        if len(field) > 4:
            field, data = struct.pack("<I", 14 + 12 * len(tags) + len(data)), data + field
        entries += struct.pack("<HHI4s", tag, {"B": 1, "H": 3, "I": 4, "d": 12}[code], len(values), field)
    return struct.pack("<2sHIH", b"II", 42, 8, len(tags)) + entries + bytes(4) + data


def keys(*rows, promised=None):
    """Each row is an id, a location and a value."""
    numbers = [number for key, location, value in rows for number in (key, location, 1, value)]
    return {KEYS: ("H", 1, 1, 0, promised or len(rows), *numbers)}


@pytest.fixture
def read(tmp_path):
    """Writes files by name and gives the georeference of the first."""

    def write_and_read(files):
        for name, content in files.items():
            (tmp_path / name).write_bytes(content.encode() if isinstance(content, str) else content)
        return czytaj_georef(str(tmp_path / next(iter(files))))

    return write_and_read


@pytest.mark.parametrize("transform", [NORTH_UP, ROTATED], ids=["north-up", "rotated"])
@pytest.mark.parametrize(
    "name, options, raster_type, source, crs",
    [
        ("a.tif", ["ENDIANNESS=LITTLE"], "Area", "GeoTIFF (tagi)", "EPSG:2178"),
        ("a.tif", ["ENDIANNESS=BIG", "TFW=YES"], "Area", "GeoTIFF (tagi)", "EPSG:2178"),
        ("a.tif", ["ENDIANNESS=LITTLE"], "Point", "GeoTIFF (tagi)", "EPSG:2178"),
        ("Łódź.TIF", ["ENDIANNESS=BIG"], "Point", "GeoTIFF (tagi)", "EPSG:2178"),
        ("a.tif", ["PROFILE=BASELINE", "TFW=YES"], "Area", "world-file a.tfw", None),
        ("a.jpg", ["WORLDFILE=YES"], "Area", "world-file a.wld", None),
        ("a.png", [], "Area", "ESRI .aux.xml", "EPSG:2178"),
    ],
)
def test_corners_agree_with_gdal(tmp_path, transform, name, options, raster_type, source, crs):
    path = write_raster(tmp_path / name, transform, options, raster_type)
    geo = czytaj_georef(str(path))
    assert (geo["src"], geo["crs"], geo["dims"]) == (source, crs, (200, 100))
    np.testing.assert_allclose(list(geo["rogi"].values()), gdal_corners(path), rtol=0, atol=1e-6)
    pixel_and_angle = (0.25, 0.25, 0) if transform == NORTH_UP else (0.5, 0.25, math.degrees(math.atan(3 / 4)))
    assert (geo["px_x"], geo["px_y"], geo["obrot_deg"]) == pytest.approx(pixel_and_angle)


def test_the_record(tmp_path, read):
    Image.new("L", (100, 50)).save(tmp_path / "mapa.png")
    (tmp_path / "mapa.pgw").write_text(WORLD)
    model = {"aff": (0.5, 0.0, 1000.25, 0.0, -0.5, 2000.75), "src": "world-file mapa.pgw", "crs": None}
    pixel = {"px_x": 0.5, "px_y": 0.5, "obrot_deg": 0.0}
    rogi = {"LG": (1000.0, 2001.0), "PG": (1050.0, 2001.0), "PD": (1050.0, 1976.0), "LD": (1000.0, 1976.0)}
    footprint = {"rog_ll": rogi["LD"], "rogi": rogi, "szer_swiat": 50.0, "wys_swiat": 25.0}
    assert repr(czytaj_georef(path=tmp_path / "mapa.png")) == repr({**model, "dims": (100, 50), **pixel, **footprint})
    assert read({"mapa.png": "no image"}) == {**model, "dims": None, **pixel}


def test_an_unusable_source_gives_way_to_the_next(read):
    collapsed = {"O.TIF": tiff({**SCALED, SCALE: ("d", 0, 0, 0)})}
    steps = [
        ({"O.TIF.aux.xml": GEOTRANSFORM}, "ESRI .aux.xml"),
        ({"O.WLD": b"0,5 0 0 -0,5\xff 1 2 nan"}, "world-file O.WLD"),
        ({"O.tifw": "1 0 0 -1 nan 5", "O.TIFW": "0 0 0 0 5 5"}, "world-file O.WLD"),
        ({"O.tfw": "1 0 0 -1 5", "O.TFW": WORLD + "1.000,5"}, "world-file O.WLD"),
        ({"O.TFW": WORLD}, "world-file O.TFW"),
        ({"O.TIF": tiff(SCALED)[:-1]}, "world-file O.TFW"),
        ({"O.TIF": tiff(SCALED)}, "GeoTIFF (tagi)"),
    ]
    assert read({**collapsed, "O.prj": WKT}) is None
    for files, source in steps:
        geo = read({**collapsed, **files})
        assert (geo["src"], geo["crs"]) == (source, "EPSG:2180")
    assert read({"O.jp2": tiff(SCALED)})["src"] == "world-file O.WLD"


@pytest.mark.parametrize(
    "tags, aff",
    [
        (SCALED, (2, 0, 480, 0, -4, 380)),
        (SCALED | keys((1025, 0, 1)), (2, 0, 481, 0, -4, 378)),
        (SCALED | keys((1025, 34736, 1)), (2, 0, 480, 0, -4, 380)),
        (SCALED | {MATRIX: ("d", 1, 2, 0, 3, 4, 5, 0, 6, *[0] * 8)}, (1, 2, 3, 4, 5, 6)),
        (SCALED | {MATRIX: ("d", *range(15)), SCALE: ("H", 2, 4)}, (2, 0, 480, 0, -4, 380)),
        (SCALED | {SCALE: ("d", 2, math.inf)}, None),
        (SCALED | {SCALE: ("B", 2, 4)}, None),
        ({SCALE: SCALED[SCALE]}, None),
    ],
)
def test_geotiff_model(read, tags, aff):
    geo = read({"a.tif": tiff(tags)})
    assert (geo and geo["aff"]) == aff


def test_geotiff_system(read):
    for directory, crs in [
        (keys((2048, 0, 4326), (3072, 0, 2177)), "EPSG:2177"),
        (keys((2048, 0, 4326)), "EPSG:4326"),
        (keys((2048, 0, 4326), (3072, 0, 32767)), "z prj"),
        (keys((2048, 0, 4326), (3072, 0, 0)), "z prj"),
        (keys((2048, 0, 4326), (3072, 34737, 2177)), "z prj"),
        (keys((2048, 0, 4326), promised=2), "z prj"),
        ({KEYS: ("H", 1, 1, 0)}, "z prj"),
    ]:
        assert read({"a.tif": tiff(SCALED | directory), "a.prj": 'PROJCS["z prj"]'})["crs"] == crs, directory


def test_auxiliary_xml(read):
    for rest, crs in [
        (f'<SRS axes="2,1">{WKT}\n</SRS></PAMDataset>', "EPSG:2180"),
        (f"<SRSName>x</SRSName><SRS>{WKT.replace(chr(34), '&quot;')}</SRS>", "EPSG:2180"),
        (f'<SRS>{WKT}</SRS> AUTHORITY["EPSG",2177] ]\n', "EPSG:2177"),
        ("EPSG:123 EPSG 4326 EPSG::1234567 EPSG:2180", "EPSG:123456"),
        ("<SRS>", None),
    ]:
        geo = read({"a.jpg": "", "a.jpg.aux.xml": GEOTRANSFORM.replace(",", "") + rest})
        assert (geo["aff"], geo["crs"]) == ((2, 0, 701, 0, -2, 399), crs), rest
    for old, new in ("700,", ""), ("700", "x"), ("700", "inf"), ("-2", "0"), ("</", "<b/></"):
        assert read({"a.jpg": "", "a.jpg.aux.xml": GEOTRANSFORM.replace(old, new)}) is None, (old, new)


def test_projection_file_without_a_code(read):
    for text, crs in [
        ('PROJCS["Układ 1992",GEOGCS["ETRS89"]]', "Układ 1992"),
        (b'PROJCS["",GEOGCS["Uk\xb3ad"]]', "Ukad"),
        ('PROJCS["cut', None),
    ]:
        assert read({"a.png": "", "a.wld": WORLD, "a.prj": text})["crs"] == crs


def test_size_and_resolution_go_by_the_name_before_the_content(tmp_path):
    for name, content, dims, dpi, tiff_dpi in [
        ("a.TIFF", "TIFF", (30, 20), 254, 254),
        ("a.jpeg", "JPEG", (30, 20), 254, None),
        ("a.tif", "PNG", None, None, None),
        ("a.gif", "PNG", (30, 20), None, None),
        ("a", "TIFF", (30, 20), None, 254),
        ("a.bmp", "BMP", None, None, None),
        ("missing.png", None, None, None, None),
    ]:
        path = tmp_path / name
        if content:
            Image.new("L", (30, 20)).save(path, content, dpi=(254, 254))
        assert raster._image_dims(path) == dims, name
        assert (raster._dpi_obrazu(path), raster._dpi_tiff(path)) == (dpi, tiff_dpi), name


def test_a_footprint_beyond_the_range_of_numbers_is_no_georeference(tmp_path):
    Image.new("L", (100, 50)).save(tmp_path / "mapa.png")
    (tmp_path / "mapa.pgw").write_text("1e308 0 0 -1e308 0 0")
    assert bounded("qorv_georaster_impl", "czytaj_georef", str(tmp_path / "mapa.png"), seconds=1, megabytes=20) is None
    (tmp_path / "mapa.png.aux.xml").write_text(GEOTRANSFORM)
    assert czytaj_georef(tmp_path / "mapa.png")["src"] == "ESRI .aux.xml"

    # Without the size of the image there is no footprint, and only the pixel sizes can overflow.
    (tmp_path / "mapa.eww").write_text("1e308 0 0 -1e308 0 0")
    assert czytaj_georef(tmp_path / "mapa.ecw")["px_x"] == 1e308
    (tmp_path / "mapa.eww").write_text("1.5e308 1.5e308 0 -1 0 0")
    assert czytaj_georef(tmp_path / "mapa.ecw") is None


def test_a_huge_image_costs_only_its_header(tmp_path, monkeypatch):
    counts = []

    class CountedFile(io.FileIO):
        def read(self, size=-1):
            data = super().read(size)
            counts.append(len(data))
            return data

    path = tmp_path / "a.tif"
    tiepoints = struct.pack("<HHI", TIEPOINT, 12, 6)
    monkeypatch.setattr(builtins, "open", lambda name, mode, encoding: CountedFile(name))
    for count, usable in (100_000_000, True), (2**32 - 1, False):
        path.write_bytes(tiff(SCALED).replace(tiepoints, tiepoints[:4] + struct.pack("<I", count)))
        os.truncate(path, 2**30)
        assert bool(czytaj_georef(path)) == usable
    assert 0 < sum(counts) < 1000


@pytest.mark.parametrize("end, dims", [(b"", None), (bytes.fromhex("FFC0 0011 08 0014 000A 03"), (10, 20))])
def test_a_jpeg_of_millions_of_empty_segments_is_walked_in_bulk(tmp_path, end, dims):
    path = tmp_path / "puste.jpg"
    path.write_bytes(b"\xff\xd8" + b"\xff\xfe\x00\x02" * 25_000_000 + end)  # 100 MB
    assert bounded("qorv_georaster_impl", "_image_dims", str(path), seconds=5, megabytes=100) == dims


def test_damaged_files_give_a_sound_model_or_none(read, tmp_path):
    written = write_raster(tmp_path / "seed.tif", ROTATED, ["ENDIANNESS=BIG"]).read_bytes()[:700]
    write_raster(tmp_path / "seed.png")
    cases = [
        ("a.tif", "a.tif", written),
        ("a.tif", "a.tif", tiff(SCALED | keys((1025, 0, 1), (3072, 0, 2180)))),
        ("b.png", "b.png.aux.xml", (tmp_path / "seed.png.aux.xml").read_bytes()),
        ("c.png", "c.pgw", WORLD.encode()),
        ("d.png", "d.prj", WKT.encode()),
    ]
    (tmp_path / "d.pgw").write_text(WORLD)
    chance = random.Random(2180)
    for image, name, seed in cases:
        usable = 0
        for _ in range(400):
            damaged = bytearray(seed)
            for _ in range(chance.randint(1, 3)):
                damaged[chance.randrange(len(seed))] = chance.choice([*b'\0\x7f\xff"<]e9', chance.randrange(256)])
            if chance.random() < 0.3:
                del damaged[chance.randrange(len(seed)) :]
            if geo := read({image: b"", name: bytes(damaged)}):
                a, b, _, d, e, _ = geo["aff"]
                assert all(map(math.isfinite, geo["aff"])) and a * e != b * d
                usable += 1
        assert usable > 0, name


def test_the_writers_of_the_self_test(tmp_path):
    raster._mk_geotiff(tmp_path / "a", 200, 100, sx=2, sy=4, x0=500, y0=300)
    expected = {256: ("I", 200), **SCALED, TIEPOINT: ("d", 0, 0, 0, 500, 300, 0), **keys((3072, 0, 2180))}
    assert (tmp_path / "a").read_bytes() == tiff(expected)
    raster._mk_min_jpeg(tmp_path / "a", 10, 20)
    assert (tmp_path / "a").read_bytes() == bytes.fromhex("FFD8 FFC0 0011 08 0014 000A 03" + "00" * 9 + "FFD9")


def test_self_test(program, tmp_path):
    done = program("--main", "qorv_georaster_impl")
    assert (done.returncode, done.stdout) == (0, "QORV_GEORASTER self-test: 15/15 OK\n")
    assert os.listdir(tmp_path / "tmp") == []
