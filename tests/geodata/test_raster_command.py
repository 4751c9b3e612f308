import tkinter

import numpy as np
import pytest
import qorv_downcast_core
import qorv_georaster_impl as raster
from qorv_georaster_impl import czytaj_georef, osadz_raster

from pyvomt.pyqxrx import Vomt
from pyvomt.pyqxrx.images import image_dictionary
from qorv_teksty.georaster import TEXTS
from support.host import ESC
from support.rasters import ROTATED, gdal_corners, write_raster
from tolvaris.monitor import monitor

NOT_ADDED = "Nie udalo sie dodac obrazu do rysunku."
ACCENT, GREY = "#1F5FA5", "#9AA3AF"


@pytest.fixture
def orto(tmp_path):
    return str(write_raster(tmp_path / "orto.tif", ROTATED))


def place(path):
    return osadz_raster(path, czytaj_georef(path))


def entries(host):
    return list(image_dictionary(host.document).keys()) if image_dictionary(host.document) else []


def execute(windows, path, untick=()):
    @windows.next
    def user(window):
        windows.choose_file(path)
        window.click("Wybierz plik")
        for caption in untick:
            window.press(caption)
        window.click("Wykonaj")


def test_a_rotated_geotiff_is_reported_placed_and_read_back(host, windows, orto):
    execute(windows, orto)
    assert host.run("QORV_GEORASTER", "7500150.5,5788460").splitlines()[1:] == [
        "=== Georeferencja rastra ===",
        "Plik:     orto.tif",
        "Źródło:   GeoTIFF (tagi)",
        "Układ:    EPSG:2178",
        "Rozmiar:  200 x 100 px",
        "Piksel:   0.5 x 0.25",
        "Obrót:    36.8699°",
        "Narożniki:",
        "  lewy górny   x = 7500123.450  y = 5788456.780",
        "  prawy górny  x = 7500203.450  y = 5788516.780",
        "  prawy dolny  x = 7500218.450  y = 5788496.780",
        "  lewy dolny   x = 7500138.450  y = 5788436.780",
        "Zasięg:   100.000 x 25.000",
        "[QORV_GEORASTER] " + TEXTS["msg_osadzono"] % (7500138.45, 5788436.78, 100, 25, 36.8699),
        "Wskaż punkt na rastrze: 7500150.5,5788460",
        "Współrzędne: x = 7500150.500  y = 5788460.000  z = 0.000",
    ]
    assert host.session.events == ["QORV_GEORASTER"]
    assert [sorted(options) for options in windows.file_requests] == [["filetypes", "title"]]

    host.reopen()
    (image,) = host.model
    corners = [point.vec2 for point in image.boundary_path_wcs()[:4]]
    np.testing.assert_allclose(corners, gdal_corners(orto), rtol=0, atol=1e-6)
    assert image.image_def.dxf.filename == orto and image.dxf.flags & image.SHOW_IMAGE
    assert entries(host) == ["QORV_GEO_7500138_5788436"]
    assert not host.document.audit().has_fixes


def test_the_options_choose_the_steps(host, windows, orto):
    execute(windows, orto, untick=["Osadź", "Wypisz", "Odczytaj"])
    assert host.run("QORV_GEORASTER") == ""
    execute(windows, orto, untick=["Osadź", "Wypisz"])
    assert host.run("QORV_GEORASTER", ESC) == TEXTS["prompt_punkt"] + ESC + TEXTS["msg_anulowano_punkt"]
    assert len(host.model) == 0

    host.fail("qxedGetPoint")
    execute(windows, orto, untick=["Wypisz"])
    assert host.run("QORV_GEORASTER").endswith("°." + TEXTS["msg_blad_punkt"] % "awaria")
    assert len(host.model) == 1


def test_a_bitmap_is_reported_but_neither_placed_nor_read_back(host, windows, tmp_path):
    execute(windows, write_raster(tmp_path / "a.bmp", options=["WORLDFILE=YES"]))
    assert host.run("QORV_GEORASTER").splitlines()[4:] == [
        "Układ:    nie podano",
        "Model:    A=0.25 B=0 C=7500123.575 D=0 E=-0.25 F=5788456.655",
        TEXTS["rap_brak_rogow"],
        "[QORV_GEORASTER] " + TEXTS["msg_brak_wymiarow"],
    ]


def test_the_window_follows_the_chosen_file(host, windows, orto):
    report = raster._raport(orto, czytaj_georef(orto)).strip()

    @windows.next
    def user(window):
        _, _, name, execute_button, _ = window.widgets(tkinter.Label)
        (panel,) = window.widgets(tkinter.Text)

        def after(caption=None, path=""):
            windows.choose_file(path)
            if caption:
                window.click(caption)
            assert panel["state"] == "disabled"
            return name["text"], panel.get("1.0", "end-1c"), execute_button["background"]

        assert after() == (TEXTS["placeholder_plik"], TEXTS["info_brak_geo"], GREY)
        assert after("Wybierz plik", orto) == ("orto.tif", report, ACCENT)
        assert after("Wybierz plik", "") == ("orto.tif", report, ACCENT)
        assert after("Wybierz plik", "bez.png") == ("bez.png", TEXTS["info_brak_geo"], GREY)
        assert after("Wykonaj") == (TEXTS["komunikat_wybierz_plik"], TEXTS["info_brak_geo"], GREY)
        after("Wybierz plik", orto)
        window.close()

    assert host.run("QORV_GEORASTER") == TEXTS["msg_anulowano"]

    windows.next(lambda window: (window.press("Wypisz"), window.click("Wykonaj")))
    geo = czytaj_georef(orto)
    assert raster._okno(orto, geo) == (orto, geo, {"osadz": True, "raport": False, "odczyt": True})


def test_without_a_window_there_is_only_the_error(host):
    shown = host.run("QORV_GEORASTER")
    ((command, error),) = host.session.errors
    assert (command, shown) == ("QORV_GEORASTER", TEXTS["msg_blad_okna"] % ("ModuleNotFoundError", error))


def test_images_on_one_corner_keep_their_own_definitions(host, tmp_path):
    paths = [str(write_raster(tmp_path / f"{year}.tif", (-12.7, 1, 0, 99.5, 0, -1))) for year in (2021, 2023, 2025)]
    assert all(place(path)[0] for path in paths)
    assert entries(host) == ["QORV_GEO_-12_0", "QORV_GEO_-12_0_2", "QORV_GEO_-12_0_3"]
    assert [image.image_def.dxf.filename for image in host.model] == paths


@pytest.mark.parametrize("build", [260826, None, "no module"])
def test_an_older_host_takes_one_image(host, orto, monkeypatch, build):
    monkeypatch.setattr(qorv_downcast_core, "BUILD", build)
    if build == "no module":
        host.remove("qorv_downcast_core")
    host.model.add_line((0, 0), (1, 1))
    host.paper.add_image(host.document.add_image_def("logo.png", (1, 1)), (0, 0), (1, 1))
    assert place(orto)[0]
    host.fail("imageDictionary")
    assert place(orto) == (False, TEXTS["msg_multiraster"])


@pytest.mark.parametrize("untyped", [False, True])
def test_an_older_host_takes_one_image_also_in_a_reopened_drawing(host, orto, monkeypatch, untyped):
    monkeypatch.setattr(qorv_downcast_core, "BUILD", 260826)
    host.model.add_line((0, 0), (1, 1))
    host.reopen(untyped)
    assert place(orto)[0]
    host.reopen(untyped)
    assert place(orto) == (False, TEXTS["msg_multiraster"])
    assert len(host.model.query("IMAGE")) == 1


def test_a_record_that_cannot_be_placed(host, orto):
    geo = czytaj_georef(orto)
    for path, record, message in [
        (orto, {}, TEXTS["msg_brak_wymiarow"]),
        (orto, geo | {"dims": (200, 0)}, TEXTS["msg_brak_wymiarow"]),
        (orto, {"dims": (200, 100)}, TEXTS["msg_brak_rogu"]),
        ("brak.tif", geo, TEXTS["msg_blad_ladowania"] % "brak.tif"),
    ]:
        assert osadz_raster(path=path, geo=record) == (False, message)
    with pytest.raises(ValueError):
        osadz_raster(orto, geo | {"aff": (1e308, 0, 0, 0, -1, 0)})
    assert len(host.model) == 0 and entries(host) == []


@pytest.mark.parametrize(
    "call, message",
    [
        ("qxdbOpenObject", TEXTS["msg_slownik_niedostepny"] % Vomt.eRefused),
        ("setAt", TEXTS["msg_slownik_niedostepny"] % Vomt.eRefused),
        ("appendQxDbEntity", NOT_ADDED),
    ],
)
def test_a_refusal_is_no_success(host, orto, call, message):
    host.refuse(call)
    assert place(orto) == (False, message)
    assert len(host.model) == 0 and entries(host) == []


@pytest.mark.parametrize("fault", ["refuse", "fail"])
def test_whichever_host_call_goes_wrong_the_image_is_whole_or_absent(host, orto, fault):
    place(orto)
    for position in range(len(monitor.calls)):
        host.session.reset()
        getattr(host, fault)(None, skip=position, times=1)
        try:
            placed, _ = place(orto)
        except RuntimeError:
            placed = False
        assert len(host.model) == len(entries(host)) == placed, position
        assert monitor.held == monitor.violations == [], position


@pytest.mark.parametrize("call", ["curDoc", "sendStringToExecute"])
def test_a_deferred_command(host, call):
    assert raster._defer("_REGEN ") is True and host.session.queued == ["_REGEN "]
    host.fail(call)
    assert raster._defer("_REGEN ") is False and host.session.queued == ["_REGEN "]
    assert host.session.console.output.getvalue().endswith("\n[QORV_GEORASTER] Nie moge zakolejkowac osadzenia: awaria")
