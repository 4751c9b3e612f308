from collections import Counter
from pathlib import Path
from xml.etree.ElementTree import ParseError

import pytest
from shapely.geometry import Polygon

import qorv_gml_core
from qorv_gml_core import parse_gml
from support.host import ENTER, ESC
from support.land_register import TRIANGLE, boundary, collection, parcel, point, polygon
from support.program import EXAMPLES

SAMPLE = EXAMPLES / "land_register.gml"
DRAWN_TRIANGLE = [(100, 200), (110, 200), (110, 205), (100, 200)]


def saved(content, name="dane łąk.gml"):
    Path(name).write_bytes(content if isinstance(content, bytes) else content.encode())
    return name


def test_the_record():
    building = "<EGB_Budynek><idBudynku>bez geometrii</idBudynku></EGB_Budynek>"
    members = (
        point("1", 'srsName="urn:ogc:def:crs:EPSG::2178"'),
        parcel(polygon(boundary(TRIANGLE, role="interior"), boundary(TRIANGLE)), number="\n 12/3 "),
        point("52 21 110", 'srsName="EPSG:4326"') + building,
        '<EGB_Budynek xmlns="inna"/>',
    )
    record = parse_gml(path=Path(saved(collection(*members))), default_epsg=2177)
    triangle = [(float(x), float(y)) for x, y in DRAWN_TRIANGLE]
    area = {"typ": "EGB_DzialkaEwidencyjna", "warstwa": "EGIB_DZIALKI", "id": "12/3"}
    area |= {"rings": [(triangle, False), (triangle, True)], "epsg": 2177}
    mark = {"typ": "EGB_PunktGraniczny", "warstwa": "EGIB_PUNKTY", "id": "", "punkt": (52.0, 21.0), "epsg": 4326}
    counts = {"EGB_PunktGraniczny": 2, "EGB_DzialkaEwidencyjna": 1, "EGB_Budynek": 1}
    assert repr(record) == repr({"obiekty": [area, mark], "liczniki": counts, "epsg": 2178})
    assert parse_gml(saved(collection(building))) == {"obiekty": [], "liczniki": {"EGB_Budynek": 1}, "epsg": None}


def test_names_of_coordinate_systems():
    named = {"EPSG:2180": 2180, "EPSG2177": 2177, "EPSG:::02176": 2176, "EPSG:123456": 12345}
    named |= {"EPSG:12 EPSG:4326 EPSG:2180": 4326}
    named |= dict.fromkeys(["EPSG/0/2180", "EPSG:6.9:2180", "epsg:2180", "EPSG:0000", "EPSG:", ""], 9999)
    path = saved(collection(*(point("1 2", f'srsName="{name}"') for name in named)))
    assert [entry["epsg"] for entry in parse_gml(path, 9999)["obiekty"]] == list(named.values())


WITH_HEIGHTS = "200 100 7 200 110 7 205 110 7 200 100 7"
THREE = 'srsDimension="3"'


@pytest.mark.parametrize("wrap", [parcel, "<dzialki>{}</dzialki>".format], ids=["register", "export"])
@pytest.mark.parametrize(
    "geometry",
    [
        polygon(boundary("200,100\n200\u00a0110 x +205 1.1e2 200 100 9")),
        polygon(boundary(WITH_HEIGHTS, attributes=THREE)),
        polygon(boundary(WITH_HEIGHTS), attributes=THREE),
        polygon(boundary(TRIANGLE, attributes='srsDimension="2"'), attributes=THREE),
        polygon(boundary("200 100 200 110", "", "200 110 205 110", "200 100")),
        polygon(boundary("NaN 1 2 3 4 5")) + polygon(boundary(TRIANGLE), boundary("1 2 3 4 5 1e999", role="interior")),
        polygon(boundary("1 2 3 4")) + polygon(),
    ],
    ids=["words", "heights", "inherited heights", "nearest dimension", "segments", "not finite", "two points"],
)
def test_ways_to_write_one_ring(wrap, geometry):
    (entry,) = parse_gml(saved(collection(wrap(geometry), point("nan 5"))))["obiekty"]
    assert entry["rings"] == [(DRAWN_TRIANGLE, False)]


def test_patches_follow_polygons():
    patch = polygon(boundary("1 1 2 2 3 1"), kind="PolygonPatch")
    (entry,) = parse_gml(saved(collection(parcel(patch + polygon()))))["obiekty"]
    assert [points[0] for points, _ in entry["rings"]] == [(100, 200), (1, 1)]


def test_a_feature_export_goes_by_local_names():
    holed = polygon(boundary(TRIANGLE), boundary(TRIANGLE, role="interior"), attributes='srsName="EPSG:4326"')
    record = parse_gml(
        saved(
            f"<x xmlns:g='gml31'><uzytki>{polygon(kind='PolygonPatch')}</uzytki>"
            f"<g:budynki><ID> </ID><g:ID> 7 </g:ID><ID_BUDYNKU>8</ID_BUDYNKU>{holed}</g:budynki></x>"
        )
    )
    unswapped = [(y, x) for x, y in DRAWN_TRIANGLE]
    entry = {"typ": "budynki", "warstwa": "EGIB_BUDYNKI", "id": "7", "rings": [(unswapped, False), (unswapped, True)]}
    assert record == {"obiekty": [{**entry, "epsg": 4326}], "liczniki": {"uzytki": 1, "budynki": 1}, "epsg": 2180}


@pytest.mark.parametrize(
    "declared, stored, written, read",
    [
        ("ISO-8859-2", "iso-8859-2", bytes(range(0xA1, 0x100)).decode("iso-8859-2"), None),
        ("windows-1250", "cp1250", bytes(range(0x80, 0x100)).decode("cp1250", "ignore"), None),
        ("UTF-16", "utf-16", "Łąka", None),
        ("UTF-8", "cp1250", "Śląsk", None),
        ("UTF-8", "iso-8859-2", "Śl\x81ąsk", None),
        ("nieznane", "utf-8-sig", "Łąka", None),
        ("UTF-8", "utf-8", "Ą & &amp;&#38;&#x26; &nbsp;&#X26;&#;", "Ą & &&& &nbsp;&#X26;&#;"),
    ],
)
def test_encodings_and_ampersands(declared, stored, written, read):
    text = f'<?xml version="1.0" encoding="{declared}"?>' + collection(parcel(number=written))
    assert parse_gml(saved(text.encode(stored)))["obiekty"][0]["id"] == (read or written)


def test_files_that_cannot_be_read():
    with pytest.raises(FileNotFoundError):
        parse_gml("brak.gml")
    for page in "\n\n<!DOCTYPE HTML><p>", "<Html lang=pl>":
        with pytest.raises(ValueError, match="^To nie jest plik GML — wyglada na strone HTML"):
            parse_gml(saved(page))
    for broken in collection(parcel())[:-30], "<x:a/>", "":
        with pytest.raises(ParseError) as caught:
            parse_gml(saved(broken))
    assert (str(caught.value), caught.value.position) == ("no element found: line 1, column 0", (1, 0))


def test_entities_neither_explode_nor_open_files():
    bomb = '<!ENTITY e0 "ha">' + "".join(f'<!ENTITY e{i + 1} "{f"&e{i};" * 10}">' for i in range(10))
    outside = f'<!ENTITY e10 SYSTEM "{Path(saved("tajne", "tajne.txt")).absolute().as_uri()}">'
    for declarations in bomb, outside:
        path = saved(f"<!DOCTYPE x [{declarations}]>" + collection(parcel(number="&e10;")))
        assert parse_gml(path)["obiekty"][0]["id"] == "&e10;"  # refused, then repaired like any bare ampersand


@pytest.mark.parametrize(
    "opening, closing, found",
    [("<a>", "</a>", 1), ("<dzialki>", "</dzialki>", 100_001), ("<Polygon><a>", "</a></Polygon>", 1)],
)
def test_deep_nesting(opening, closing, found):
    nest = opening * 100_000 + polygon() + closing * 100_000
    entries = parse_gml(saved(collection(f"<dzialki>{nest}</dzialki>")))["obiekty"]
    assert len(entries) == found and entries[0]["rings"] == [(DRAWN_TRIANGLE, False)]


@pytest.mark.parametrize(
    "opening, core, closing",
    [
        (f"<dzialki>{polygon()}", "", "</dzialki>"),
        ("<dzialki>", polygon(boundary("1 2 " * 10_000)), "</dzialki>"),
        ("<dzialki a='1'>", "", "</dzialki>"),
        ("<a><g:posList/>", "", "</a>"),
    ],
    ids=["a ring on each level", "a long ring at the bottom", "attributes", "segments far from their dimension"],
)
def test_nesting_that_multiplies_the_content_is_refused(opening, core, closing):
    nest = f"<g:exterior>{opening * 100_000}{core}{closing * 100_000}</g:exterior>"
    with pytest.raises(ValueError, match="zbyt gleboko zagniezdzone"):
        parse_gml(saved(collection(f"<dzialki>{polygon(nest, attributes=THREE)}</dzialki>")))


def test_self_test(program):
    run = program("--main", "qorv_gml_core", SAMPLE)
    assert (run.returncode, run.stdout.count("[OK ]")) == (0, 8)
    assert run.stdout.endswith("\n\n=== SELF-TEST qorv_gml_core: PASS ===\n")
    run = program("--main", "qorv_gml_core", saved(collection(parcel())))
    assert (run.returncode, run.stdout.count("[!! ]")) == (1, 7)
    assert "   [OK ] FALLBACK" in run.stdout and run.stdout.endswith(": FAIL ===\n")


# The command


@pytest.fixture
def small():
    return saved(collection(parcel(), point("210 95")))


def test_the_sample_through_the_file_dialog(host, windows):
    host.document.layers.add("EGIB_KLASY", color=30)
    assert host.run("QORV_GML") == "\n[GML] Anulowano albo brak pliku."
    windows.choose_file(SAMPLE)
    assert "Zaimportowano: 174 konturow, 92 punktow granicznych (EPSG 2178)  |" in host.run("QORV_IMPORTGML", ENTER)
    assert [sorted(options) for options in windows.file_requests] == [["filetypes", "title"]] * 2

    drawn = Counter(entity.dxf.layer for entity in host.model)
    layers = {name.removeprefix("EGIB_"): (host.document.layers.get(name).color, n) for name, n in drawn.items()}
    assert layers == {"DZIALKI": (3, 14), "BUDYNKI": (1, 7), "UZYTKI": (2, 90), "KLASY": (30, 63), "PUNKTY": (5, 92)}
    assert all(Polygon(outline.get_points("xy")).is_valid for outline in host.model.query("LWPOLYLINE"))
    assert host.session.events == ["QORV_GML"] * 2


@pytest.mark.parametrize("answer, ox, oy", [(ENTER, 95, 200), (ESC, 95, 200), ("tak", 95, 200), (" Nie", 0, 0)])
def test_the_shift(host, small, answer, ox, oy):
    shown = host.run("QORV_GML", f" {small} ", answer)
    outline, mark = host.model
    assert outline.closed and outline.get_points("xy") == [(x - ox, y - oy) for x, y in DRAWN_TRIANGLE]
    assert mark.dxf.location == (95 - ox, 210 - oy, 0)
    shift = "  |  przesunieto do bazy X=95.00 Y=200.00" if ox else ""
    assert shown.endswith(
        f"\n[GML] Zaimportowano: 1 konturow, 1 punktow granicznych (EPSG 2180){shift}."
        "\n[GML] Warstwy: EGIB_DZIALKI / EGIB_BUDYNKI / EGIB_UZYTKI / EGIB_KLASY / EGIB_PUNKTY."
    )


def test_nothing_to_draw(host, monkeypatch):
    for answer, message in [
        (ESC, "Anulowano albo brak pliku."),
        (".", "Anulowano albo brak pliku."),
        (saved(SAMPLE.read_bytes()[:50_000], "urwany.gml"), "Blad parsowania: "),
        (saved("<a/>"), "W pliku nie znaleziono obiektow EGiB z geometria."),
    ]:
        assert host.run("QORV_GML", answer).split("\n[GML] ")[1].startswith(message)
    monkeypatch.setattr(qorv_gml_core, "parse_gml", lambda path: {"obiekty": [{"warstwa": "EGIB_KLASY"}]})
    assert host.run("QORV_GML", str(SAMPLE)).endswith("\n[GML] Brak wspolrzednych do narysowania.")
    assert len(host.model) == 0 and "EGIB_KLASY" not in host.document.layers


@pytest.mark.parametrize("fault, call", [("fail", "setColor"), ("fail", "setLayer"), ("refuse", "getLayerTable")])
def test_trouble_with_layers_does_not_stop_the_drawing(host, small, fault, call):
    getattr(host, fault)(call, times=1)
    assert "Zaimportowano: 1 konturow, 1 punktow" in host.run("QORV_GML", small, ENTER)
    assert [entity.dxf.layer for entity in host.model] == {
        "setColor": ["EGIB_DZIALKI", "EGIB_PUNKTY"],
        "setLayer": ["0", "EGIB_PUNKTY"],
        "getLayerTable": ["0", "0"],  # one table for all layers, or none
    }[call]


def test_what_the_host_refuses_is_not_counted(host, small):
    host.refuse("appendQxDbEntity", times=1)
    assert "i punktow: 1.\n[GML] Zaimportowano: 0 konturow, 1 punktow" in host.run("QORV_GML", small, ENTER)
    host.refuse("getBlockTable")
    assert host.run("QORV_GML", small, ENTER).endswith("\n[GML] Nie udalo sie narysowac konturow i punktow: 2.")
