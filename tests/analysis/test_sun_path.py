import re
import tkinter

import numpy as np
import pytest
from scipy.spatial.transform import Rotation

from qorv_teksty import T
from support.host import ENTER, ESC

DEFAULTS = [ENTER] * 4


def seen_from(latitude, declination, hours):
    """Where the sun lies in a diagram of radius 1, by turning its vector from the equator's frame to the horizon's."""
    H, d = np.radians((np.asarray(hours) - 12) * 15), np.radians(declination)
    equatorial = np.column_stack([-np.cos(d) * np.sin(H), -np.cos(d) * np.cos(H), np.full(len(H), np.sin(d))])
    east, north, up = Rotation.from_euler("x", latitude - 90, degrees=True).apply(equatorial).T
    plan = np.column_stack([east, north])
    return plan / np.hypot(east, north)[:, None] * (np.arccos(up) / (np.pi / 2))[:, None], up


def curves(host, layer):
    return [np.array(line.get_points("xy")) for line in host.model.query(f'LWPOLYLINE[layer=="{layer}"]')]


def texts(host):
    return {text.dxf.text: text.dxf for text in host.model.query("TEXT")}


def chosen(host):
    """The latitude, the day, the month and the radius of the diagram, which is then removed."""
    (description,) = [text for text in texts(host) if text.startswith("Droga")]
    latitude, day, month = re.search(r"(\S+)°, dzień (\d+)\.(\d+)", description).groups()
    radius = curves(host, "SLONCE")[0][0][0]
    host.model.delete_all_entities()
    return latitude, int(day), int(month), radius


def test_the_default_diagram(host):
    shown = host.run("QORV_SUNPATH", *DEFAULTS, "100,200,7")

    assert re.findall("<(.*)>", shown) == ["50.06", "6", "21", "500"]
    assert shown.startswith(T("slonce.banner"))
    assert shown.endswith(T("slonce.msg_gotowe") % ("50.06", 21, 6, 63.39, 48))
    assert host.session.events == ["QORV_SLONCE"]
    assert [host.document.layers.get(name).color for name in ("SLONCE", "SLONCE-REF")] == [2, 8]
    # Polyline, line and text; in small letters on the reference layer.
    letter = {"LWPOLYLINE": "P", "LINE": "L", "TEXT": "T"}
    kinds = "".join(letter[e.dxftype()] if e.dxf.layer == "SLONCE" else letter[e.dxftype()].lower() for e in host.model)
    assert kinds == "Ppp" + "lTl" * 4 + "pppP" + "T" * 29

    (horizon, _), (ring_30, ring_60, *paths) = curves(host, "SLONCE"), curves(host, "SLONCE-REF")
    for ring, radius in (horizon, 500), (ring_30, 1000 / 3), (ring_60, 500 / 3):
        assert len(ring) == 181 and np.allclose(np.hypot(*(ring - (100, 200)).T), radius)
    assert [len(path) for path in paths] == [243, 181, 117]
    assert np.allclose(paths[1][[0, -1]], [(600, 200), (-400, 200)])  # the equinox rises due east

    labels = texts(host)
    for text, at, height in [
        ("N", (85, 715, 0), 30),
        ("E", (615, 185, 0), 30),
        (T("slonce.opis_diagram") % ("50.06", 21, 6), (-400, -450, 0), 30),
        (T("slonce.leg_naglowek"), (675, 700, 0), 25),
        (T("slonce.leg_10"), (675, 225, 0), 25),
    ]:
        assert labels[text].insert.isclose(at) and labels[text].height == pytest.approx(height)
    assert labels["12"].height == pytest.approx(17.5)


@pytest.mark.parametrize(
    "latitude, month, day, day_of_year",
    [(50.06, 6, 21, 172), (50.06, 12, 21, 355), (10, 6, 21, 172), (-33.87, 3, 1, 60), (-33.87, 12, 21, 355)]
    + [(80, 6, 21, 172), (90, 6, 21, 172), (-90, 12, 21, 355)],
)
def test_the_days_path_agrees_with_spherical_geometry(host, latitude, month, day, day_of_year):
    shown = host.run("QORV_SLONCE", str(latitude), str(month), str(day), "1", "0,0")
    declination = 23.45 * np.sin(2 * np.pi * (284 + day_of_year) / 365)

    points, up = seen_from(latitude, declination, np.linspace(0, 24, 361))
    assert curves(host, "SLONCE")[1] == pytest.approx(points[up > 0], abs=1e-6)
    assert f"{90 - abs(latitude - declination):.2f}°" in shown

    hours = np.arange(2, 23)
    points, up = seen_from(latitude, declination, hours)
    labels = {int(text): tuple(dxf.insert.vec2) for text, dxf in texts(host).items() if text.isdigit()}
    assert list(labels) == list(hours[up > 0])
    assert np.array(list(labels.values())) == pytest.approx(points[up > 0] + 0.01, abs=1e-6)


def test_a_polar_night_still_gets_its_grid(host):
    shown = host.run("QORV_SLONCE", "80", "12", "21", ENTER, "0,0")
    assert shown.endswith(T("slonce.msg_noc_polarna") + T("slonce.msg_gotowe") % ("80", 21, 12, -13.45, 29))


@pytest.mark.parametrize(
    "typed, expected",
    [
        (["52,4", "2", "31", "2,5"], ("52.4", 28, 2, 2.5)),
        (["-1.999", "1e30", "-3", "0"], ("-2", 1, 12, 500)),
        (["-0", "4.9", "7,5", "-100"], ("0", 21, 4, 500)),
        (["nan", "inf", "1e999", "nan"], ("50.06", 21, 6, 500)),
    ],
)
def test_entries_at_the_command_line(host, typed, expected):
    host.run("QORV_SLONCE", *typed, "0,0")
    assert chosen(host) == expected


@pytest.mark.parametrize("answered", range(5))
def test_cancelling_draws_nothing(host, answered):
    assert host.run("QORV_SLONCE", *DEFAULTS[:answered], ESC).endswith(T("slonce.msg_anulowano"))
    assert len(host.model) == 0


def test_the_window(host, windows):
    @windows.next
    def user(window):
        assert [field.get() for field in window.widgets(tkinter.Entry)] == ["Kraków", "50.06", "6", "21", "500"]
        window.fill("Miasto", "Gdańsk")
        window.fill("Miesiąc", "4,9")
        window.fill("Dzień", "31")
        window.fill("Promień", " 12,5 ")
        window.press("Dalej")

    host.run("QORV_SLONCE", "0,0")
    assert chosen(host) == ("54.35", 30, 4, 12.5)
    windows.submit("Dalej", {"Szerokość": "abc", "Miesiąc": "0", "Dzień": "inf", "Promień": "-100"})
    host.run("QORV_SLONCE", "0,0")
    assert chosen(host) == ("50.06", 21, 1, 500)
    windows.submit("Anuluj")
    assert host.run("QORV_SLONCE") == T("slonce.banner") + T("slonce.msg_anulowano")


def test_an_entity_that_fails_is_skipped(host):
    host.fail("QxDbLine", times=1)
    shown = host.run("QORV_SLONCE", *DEFAULTS, "0,0")
    assert shown.endswith(T("slonce.msg_pominieto") % "awaria" + T("slonce.msg_gotowe") % ("50.06", 21, 6, 63.39, 47))


@pytest.mark.parametrize("call", ["getBlockTable", "appendQxDbEntity"])
def test_an_empty_diagram_is_no_success(host, call):
    host.refuse(call)
    assert host.run("QORV_SLONCE", *DEFAULTS, "0,0").endswith("0,0" + T("slonce.blad_model_space"))


def test_without_its_layer_the_command_asks_nothing(host):
    host.refuse("getLayerTable", times=1)
    assert host.run("QORV_SLONCE") == T("slonce.blad_warstwa") % "SLONCE"
    host.fail("getLayerTable")
    assert host.run("QORV_SLONCE") == T("slonce.msg_blad_ogolny") % ("HostError", "awaria")
