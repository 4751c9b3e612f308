"""The GML and CityGML readers against ElementTree building its tree alone, and Stereo 70 against pyproj."""

import math
import random
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

from pyproj import Transformer

import qorv_budynki3d_core
import qorv_gml_core
import qorv_stereo70
from timing import Report

PARCELS = 50_000
CITY_BYTES = 100_000_000
POINTS = 200_000

rng = random.Random(1)


def outline(x, y):
    """A closed ring of four to twelve corners."""
    corners = rng.randint(4, 12)
    angles = (math.tau * i / corners for i in range(corners))
    ring = [f"{x + 15 * math.cos(angle):.2f} {y + 15 * math.sin(angle):.2f}" for angle in angles]
    return [*ring, ring[0]]


def polygon(positions, attributes=""):
    ring = f"<gml:LinearRing><gml:posList>{' '.join(positions)}</gml:posList></gml:LinearRing>"
    return f"<gml:Polygon{attributes}><gml:exterior>{ring}</gml:exterior></gml:Polygon>"


def write_register(file):
    """Only what is read: the dozen other properties of a real parcel would slow the peer more than us."""
    file.write(f'<gml:FeatureCollection xmlns:gml="{qorv_gml_core.GML_NS}" xmlns:egb="{qorv_gml_core.EGB_NS}">\n')
    for n in range(PARCELS):
        ring = outline(5_790_000 + 30 * (n // 250), 7_460_000 + 30 * (n % 250))
        geometry = polygon(ring, f' gml:id="G{n}" srsName="urn:ogc:def:crs:EPSG::2178"')
        file.write(
            f'<gml:featureMember>\n  <egb:EGB_DzialkaEwidencyjna gml:id="D{n}">\n'
            f"    <egb:idDzialki>146501_2.0007.{n}</egb:idDzialki>\n    <egb:geometria>{geometry}</egb:geometria>\n"
            "  </egb:EGB_DzialkaEwidencyjna>\n</gml:featureMember>\n"
        )
    file.write("</gml:FeatureCollection>\n")


def write_city(file):
    file.write('<CityModel xmlns:gml="http://www.opengis.net/gml"')
    file.write(' xmlns:bldg="http://www.opengis.net/citygml/building/2.0">')
    while file.tell() < CITY_BYTES:
        ring = outline(rng.uniform(630_000, 650_000), rng.uniform(480_000, 500_000))
        faces = [[f"{corner} {z}" for corner in ring] for z in (104.25, 116.75)]
        for a, b in zip(ring, ring[1:]):
            faces.append([f"{a} 104.25", f"{b} 104.25", f"{b} 116.75", f"{a} 116.75", f"{a} 104.25"])
        shell = "".join(f"\n  <gml:surfaceMember>{polygon(face)}</gml:surfaceMember>" for face in faces)
        file.write(
            '\n<cityObjectMember><bldg:Building><bldg:measuredHeight uom="m">12.5</bldg:measuredHeight><bldg:lod1Solid>'
            f"<gml:Solid><gml:exterior><gml:CompositeSurface>{shell}</gml:CompositeSurface></gml:exterior></gml:Solid>"
            "</bldg:lod1Solid></bldg:Building></cityObjectMember>"
        )
    file.write("</CityModel>\n")


def peak_megabytes(function, path):
    """Of a fresh process that imports the function and reads the file with it."""
    script = (
        f"from {function.__module__} import {function.__name__} as read; read({str(path)!r});"
        "print(open('/proc/self/status').read().split('VmHWM:')[1].split()[0])"
    )
    return int(subprocess.check_output([sys.executable, "-c", script])) / 1000


def compare_reader(report, name, write, read):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "input.gml")
        with path.open("w") as file:
            write(file)
        ours, peer = peak_megabytes(read, path), peak_megabytes(ElementTree.parse, path)
        report.compare(f"{name}, time", lambda: read(path), lambda: ElementTree.parse(path), 1)
        report.figure(f"{name}, peak memory", ours / peer, 1, f"{ours:.0f} MB against {peer:.0f} MB")


def compare_projection(report):
    points = [(rng.uniform(43.5, 48.5), rng.uniform(20, 30)) for _ in range(POINTS)]
    ours, peer = qorv_stereo70.wgs84_do_stereo70, Transformer.from_crs(4326, 3844).transform
    report.compare(
        f"wgs84_do_stereo70, {POINTS:,} calls",
        lambda: [ours(lat, lon) for lat, lon in points],
        lambda: [peer(lat, lon) for lat, lon in points],
        1,
    )


report = Report("Geodata")
compare_projection(report)
compare_reader(report, f"parse_gml, {PARCELS:,} parcels", write_register, qorv_gml_core.parse_gml)
compare_reader(report, "parsuj_citygml_lod1, 100 MB", write_city, qorv_budynki3d_core.parsuj_citygml_lod1_plik)
report.finish()
