import io
import re
import ssl
import subprocess
import sys
import threading
import zipfile
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path
from urllib.error import HTTPError, URLError
from xml.etree import ElementTree

import numpy as np
import pytest
from pyproj import Transformer

import qorv_budynki3d_core as core
import qorv_cien_core

SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10)]
LARGE = [(0, 0), (20, 0), (20, 20), (0, 20)]
PENTAGON = [(700000, 500000), (700010, 500000), (700012, 500006), (700005, 500011), (699998, 500006)]


def positions(ring, *z):
    return [" ".join(map(str, (*corner, *z))) for corner in [*ring, ring[0]]]


def face(ring, *z, attributes=""):
    return f"<Polygon><exterior><posList {attributes}>{' '.join(positions(ring, *z))}</posList></exterior></Polygon>"


def face_of_points(ring, *z):
    return f"<Polygon>{''.join(f'<pos>{position}</pos>' for position in positions(ring, *z))}</Polygon>"


def height(text):
    return f"<measuredHeight>{text}</measuredHeight>"


def level0(*faces):
    return f"<lod0FootPrint>{''.join(faces)}</lod0FootPrint>"


def model(*buildings):
    return f"<CityModel>{''.join(f'<Building>{content}</Building>' for content in buildings)}</CityModel>"


OVERFLOWING = '<Polygon><posList srsDimension="3">0 0 -1e308 10 0 1e308 10 10 0 0 0 -1e308</posList></Polygon>'
SOLID = face(LARGE, 112) + face(SQUARE, 100.04) + face(SQUARE[::-1], 100)
BUILDINGS = {
    "the first of the largest bases": (SOLID, [(SQUARE, 12.0)]),
    "measured": (height("") + height(" 2.675 ") + SOLID, [(SQUARE, 2.67)]),
    "a blank height decides": (height(" ") + height(9) + SOLID, [(SQUARE, 12.0)]),
    **{f"height {text}": (height(text) + SOLID, [(SQUARE, 12.0)]) for text in ("0", "-3", "12,5", "inf")},
    "parts lend their faces": (f"<BuildingPart>{SOLID}</BuildingPart>", [(SQUARE, 12.0)]),
    "level 0 wins": (level0(face(SQUARE[:3]), face(LARGE[::-1])) + SOLID, [(LARGE[::-1], 12.0)]),
    "flat": (height(5) + face(SQUARE) + face(LARGE), [(LARGE, 5.0)]),
    "flat without a height": (face(SQUARE), []),
    "two corners": (height(5) + face(SQUARE[:2], 1), []),
    "declared dimension": (height(5) + face(SQUARE, 1, 9, attributes='srsDimension="4"'), [(SQUARE, 5.0)]),
    "18 numbers that close in 3D": (height(5) + level0(face(PENTAGON, 100)), [(PENTAGON, 5.0)]),
    "12 numbers that close in 2D": (height(5) + face(PENTAGON), [(PENTAGON, 5.0)]),
    "the same as single points": (height(5) + face_of_points(PENTAGON), [(PENTAGON, 5.0)]),
    "12 numbers that do not close": (
        "<Polygon><posList>0 0 1 9 0 2 9 9 3 0 9 4</posList></Polygon>",
        [([(0, 0), (9, 0), (9, 9), (0, 9)], 3.0)],
    ),
    "not finite": (face([("nan", 0), *LARGE[1:]], 100) + face(LARGE, "-inf") + SOLID, [(SQUARE, 12.0)]),
    "heights that span more than a number holds": (OVERFLOWING, []),
    "the same with a measured height": (height(5) + OVERFLOWING, [(SQUARE[:3], 5.0)]),
}


@pytest.mark.parametrize("content, expected", BUILDINGS.values(), ids=BUILDINGS)
def test_footprint_and_height(content, expected):
    assert core.parsuj_citygml_lod1(model(content)) == expected


def test_any_text_or_bytes_will_do():
    text = '<?xml version="1.0" encoding="utf-16"?>' + model("<name>Łódź</name>" + SOLID)
    for source in text, text.encode("utf-8-sig"), bytearray(text.encode("cp1250")):
        assert core.parsuj_citygml_lod1(xml_text=source) == [(SQUARE, 12.0)]
    Path("łódź.gml").write_text(text)
    assert core.parsuj_citygml_lod1_plik(Path("łódź.gml")) == [(SQUARE, 12.0)]
    assert core._srs_epsg(ElementTree.fromstring(f'<a srsName="EPSG/0/1234">{core._SYNTET.split("?>")[1]}</a>')) == 2180


def test_bad_documents():
    bomb = '<!ENTITY e0 "ha">' + "".join(f'<!ENTITY e{i + 1} "{f"&e{i};" * 10}">' for i in range(10))
    for doctype in f"[{bomb}]", '[<!ENTITY e10 SYSTEM "x.txt">]', 'SYSTEM "x.dtd"':
        with pytest.raises(ElementTree.ParseError):
            core.parsuj_citygml_lod1(f"<!DOCTYPE a {doctype}><a>&e10;</a>")
    with pytest.raises(ValueError):
        core.parsuj_citygml_lod1(model(SOLID, face(SQUARE, attributes='srsDimension="0"')))
    assert len(core.parsuj_citygml_lod1("<Building>" * 100_000 + face(SQUARE) + "</Building>" * 100_000)) == 0
    with pytest.raises(ValueError, match="zbyt gleboko zagniezdzone"):
        core.parsuj_citygml_lod1(f"<Building>{face(SQUARE)}" * 100_000 + "</Building>" * 100_000)


# The download, from a loopback server

AREA = 699990, 499990, 700150, 500150  # holds the first two buildings of the sample
ARCHIVE = "/InneDane/Budynki3D/LOD1/2024/14/1465.zip"


def zipped(members):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content in {**members, "opis.txt": "x" * 1024}.items():
            archive.writestr(name, content)
    return buffer.getvalue()


class Answer(BaseHTTPRequestHandler):
    def do_GET(self):
        self.server.requests.append((self.path, self.headers["User-Agent"]))
        page = self.server.pages.get(self.path.split("?")[0])
        self.send_response(404 if page is None else 302 if isinstance(page, str) else 200)
        if isinstance(page, str):
            self.send_header("Location", page)
        self.end_headers()
        self.wfile.write(page if isinstance(page, bytes) else b"")

    def log_message(self, *_):
        pass


class Geoportal(HTTPServer):
    """A page is bytes, or the address that it redirects to."""

    def __init__(self, certificate):
        super().__init__(("127.0.0.1", 0), Answer)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, certificate.with_suffix(".key"))
        self.socket = context.wrap_socket(self.socket, server_side=True)
        self.origin = f"https://127.0.0.1:{self.server_port}"
        self.requests = []
        self.pages = {ARCHIVE: zipped({"zly.gml": "<a>", "a/dobry.GML": core._SYNTET, "kopia.gml.bak": core._SYNTET})}
        self.offer(self.origin + ARCHIVE)

    def offer(self, link):
        self.pages["/wms"] = b"\xff LOD1_2022_LINK = 'x.zip' TERYT = '14651' LOD1_2024_LINK = '%s'" % link.encode()


def issue(path, names):
    """A self-signed certificate for the names, beside its key."""
    options = "-x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 -subj /CN=test"
    options += f" -addext subjectAltName={names}"
    files = "-out", path, "-keyout", path.with_suffix(".key")
    subprocess.run(["openssl", "req", *options.split(), *files], check=True, capture_output=True)
    return path


@pytest.fixture(scope="session")
def certificate(tmp_path_factory):
    return issue(tmp_path_factory.mktemp("tls") / "loopback.pem", "IP:127.0.0.1")


@pytest.fixture
def service(certificate, monkeypatch):
    with Geoportal(certificate) as server:
        monkeypatch.setenv("SSL_CERT_FILE", str(certificate))
        monkeypatch.setenv("no_proxy", "*")
        monkeypatch.setattr(core, "WMS_BUD3D", server.origin + "/wms")
        monkeypatch.setattr(core, "OPENDATA_TPL", server.origin + "/InneDane/Budynki3D/LOD1/%d/%s/%s.zip")
        threading.Thread(target=server.serve_forever, args=[0.01]).start()
        yield server
        server.shutdown()


def cached():
    return [path.name for path in Path("tmp").iterdir()]


def test_two_fetches_download_once(service, monkeypatch):
    monkeypatch.setitem(sys.modules, "qorv_geoportal_core", None)
    Path("tmp/qorv_bud3d_1465_2024.zip").write_bytes(b"x" * 1024)
    everything = core.parsuj_citygml_lod1(core._SYNTET)
    assert core.pobierz_budynki(*AREA, srid=2180.0, rok=2024.0, margines=49) == everything[:2]
    assert core.pobierz_budynki(*AREA, margines=50) == everything  # the third only touches the box

    layer = "Modele_3D_budynkow_LoD1_2024"
    query = (
        f"/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetFeatureInfo&LAYERS={layer}&QUERY_LAYERS={layer}&CRS=EPSG:2180"
        "&BBOX=500020.00,700020.00,500120.00,700120.00&WIDTH=101&HEIGHT=101&I=50&J=50&INFO_FORMAT=text/plain"
        "&FEATURE_COUNT=1"
    )
    assert service.requests == [(path, "QORV-budynki3d/1.0") for path in (query, ARCHIVE, query)]
    assert cached() == ["qorv_bud3d_1465_2024.zip"]


def test_other_answers_of_the_map_service(service):
    service.pages["/wms"] = f"TERYT=146 https://obcy{ARCHIVE} <a href={service.origin}{ARCHIVE}>".encode()
    assert len(core.pobierz_budynki(*AREA)) == 3
    service.pages |= {"/wms": f"LOD1_2024_LINK='{service.origin}/c:\\x.y.zip'".encode(), "/c:\\x.y.zip": ARCHIVE}
    assert len(core.pobierz_budynki(*AREA)) == 3
    assert sorted(cached()) == ["qorv_bud3d_1465_2024.zip", "qorv_bud3d_c__x_2024.zip"]
    with pytest.raises(RuntimeError, match=r"brak modelu LOD1 2019 w tym punkcie \(EPSG:2180 E=700070.0 N=500070.0\)"):
        core.pobierz_budynki(*AREA, rok=2019)


def test_the_certificate_and_its_host_name_are_checked(service, certificate, monkeypatch):
    # A trusted certificate, but for another name than the address that serves it: no name is resolved.
    stranger = issue(certificate.with_name("stranger.pem"), "DNS:geoportal.invalid")
    certificate.with_name("both.pem").write_bytes(certificate.read_bytes() + stranger.read_bytes())
    monkeypatch.setenv("SSL_CERT_FILE", str(certificate.with_name("both.pem")))
    with Geoportal(stranger) as impostor:
        threading.Thread(target=impostor.serve_forever, args=[0.01]).start()
        service.offer(impostor.origin + ARCHIVE)
        with pytest.raises(URLError, match="IP address mismatch"):
            core.pobierz_budynki(*AREA)
        impostor.shutdown()
    assert impostor.requests == []
    monkeypatch.delenv("SSL_CERT_FILE")
    with pytest.raises(URLError, match="CERTIFICATE_VERIFY_FAILED"):
        core.pobierz_budynki(*AREA)
    assert len(service.requests) == 1


@pytest.mark.parametrize("link", ["http://127.0.0.1:9/a.zip", "file:///a.zip"])
def test_only_https_is_followed(service, link):
    service.pages[ARCHIVE] = link
    for offered in link, service.origin + ARCHIVE:
        service.offer(offered)
        with pytest.raises(RuntimeError, match=f"^Odrzucono adres inny niz HTTPS: {link}$"):
            core.pobierz_budynki(*AREA)


def test_a_useless_archive_is_an_error_and_is_not_kept(service):
    for body, error, message in [
        (None, HTTPError, "404"),
        (b"<html>", RuntimeError, r"^Pobrany plik nie jest archiwum ZIP .*1465\.zip$"),
        (b"PK" + bytes(2000), zipfile.BadZipFile, None),
        (zipped({"a.gml": "<a>", "b.xml": ""}), RuntimeError, r"^Nie udalo sie odczytac zadnego pliku .*1465\.zip$"),
    ]:
        service.pages[ARCHIVE] = body
        with pytest.raises(error, match=message):
            core.pobierz_budynki(*AREA)
        assert cached() == []
    service.pages[ARCHIVE] = zipped({})
    assert core.pobierz_budynki(*AREA) == []


def test_another_grid_loses_no_corner_of_the_area(service, host):
    area = east, north, _, _ = 8_450_000, 5_780_000, 8_450_200, 5_780_200
    sheds = [[(east + dx + x / 10, north + dy + y / 10) for x, y in SQUARE] for dx in (0, 199) for dy in (0, 199)]
    to_model = Transformer.from_crs(2179, 2180, always_xy=True)
    document = model(*(height(3) + face(list(to_model.itransform(shed))) for shed in sheds))
    service.pages[ARCHIVE] = zipped({"a.gml": document})

    found = core.pobierz_budynki(*area, srid=2179, margines=0)
    assert np.allclose([footprint for footprint, _ in found], sheds, rtol=0, atol=1e-3)

    host.fail("przelicz", skip=6)
    with pytest.raises(RuntimeError, match="^Pobrano dane, ale transform 2180->2179 niedostepny: awaria$"):
        core.pobierz_budynki(*area, srid=2179)
    host.remove("qorv_geoportal_core")
    with pytest.raises(RuntimeError, match="^Transformacja 2179->2180 wymaga qorv_geoportal_core"):
        core.pobierz_budynki(*area, srid=2179)


def test_self_test(program):
    run = program("--main", "qorv_budynki3d_core", QORV_BUD3D_LIVE="yes")
    assert run.returncode == 0 and run.stdout.endswith("strzal do GUGiK)\n\n16/16 OK\n")
    assert re.search(r"OK S6 .*otwarty=10.00h, z brylami=7.\d\dh", run.stdout)


def test_the_self_test_excuses_only_a_missing_shadow_module(monkeypatch, capsys):
    monkeypatch.delenv("QORV_BUD3D_LIVE", raising=False)
    for answer in {"godziny": 5}, {}:
        monkeypatch.setattr(qorv_cien_core, "godziny_naslonecznienia", lambda *_: answer)
        assert core._selftest() is False and "  FAIL S6" in capsys.readouterr().out
    monkeypatch.setitem(sys.modules, "qorv_cien_core", None)
    assert core._selftest() is True and "(SKIP: ModuleNotFoundError)" in capsys.readouterr().out


def test_the_live_case_of_the_self_test(service, monkeypatch, capsys):
    monkeypatch.setenv("QORV_BUD3D_LIVE", "1")
    service.pages[ARCHIVE] = zipped({"a.gml": model(height(3) + face([(713400 + x, 234000 + y) for x, y in SQUARE]))})
    assert core._selftest() and capsys.readouterr().out.endswith("\n18/18 OK\n")
    del service.pages["/wms"]
    assert core._selftest() and "SKIP S8 (zywy) — siec/usluga niedostepna: HTTPError" in capsys.readouterr().out


@pytest.mark.parametrize("srid", [2180.5, 2179.9, 2176])
def test_the_code_of_the_system_is_compared_and_passed_as_it_was_given(monkeypatch, srid):
    import qorv_geoportal_core

    asked = []

    def przelicz(easting, northing, source, target):
        asked.append((source, target))
        raise LookupError("dosc")

    monkeypatch.setattr(qorv_geoportal_core, "przelicz", przelicz)
    monkeypatch.setattr(core, "WMS_BUD3D", "https://127.0.0.1:9/wms")  # where a fetch would have to stop
    with pytest.raises(LookupError):
        core.pobierz_budynki(*AREA, srid=srid)
    assert asked == [(srid, 2180)] and type(asked[0][0]) is type(srid)
