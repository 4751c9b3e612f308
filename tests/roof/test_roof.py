import math
import sys
from pathlib import Path

import numpy as np
import pytest
import qorv_dach_core
import qorv_dach_impl
from shapely.geometry import Polygon

from qorv_teksty import T
from support.host import ENTER, ESC, pick
from support.roofs import CROSS, L_SHAPE, RECTANGLE, T_SHAPE, U_SHAPE, rectangle

HIP, GABLE, TENT, SHED, FLAT = "K", "D", "N", "Pu", "Pl"


def said(key, *values):
    return "\n" + (T(f"dach.{key}") % values if values else T(f"dach.{key}"))


def report(label, plan, slopes, angle, height=None):
    lines = said("rap_naglowek", label) + said("rap_pow_rzutu", plan) + said("rap_pow_polaci", slopes, angle)
    return lines + (said("rap_wysokosc", height) if height else "")


class Site:
    """A drawing in metres, with texts 0.5 high."""

    def __init__(self, host):
        self.host = host
        host.document.header["$INSUNITS"] = 6
        host.document.header["$TEXTSIZE"] = 0.5

    def outline(self, points, closed=True):
        return pick(self.host.model.add_lwpolyline(points, close=closed))

    def roof(self, kind, outline, *point, slope=("P", "75")):
        picked = outline if isinstance(outline, str) else self.outline(outline)
        return self.host.run("QORV_DACH", kind, *slope, picked, *point)

    def on(self, layer, dxftype="LINE"):
        return self.host.model.query(f'{dxftype}[layer=="DACH-{layer}"]')

    def lines(self, layer):
        return [tuple(round(c, 6) for c in (*e.dxf.start.vec2, *e.dxf.end.vec2)) for e in self.on(layer)]

    def shafts(self):
        return self.lines("SPADEK")[::2]

    def drawn(self):
        return list(self.host.model.query("LINE SOLID TEXT MTEXT"))


@pytest.fixture
def site(host):
    return Site(host)


@pytest.fixture
def debug(monkeypatch):
    monkeypatch.setattr(qorv_dach_impl, "DEBUG", True)


@pytest.mark.parametrize("untyped", [False, True])
def test_hip_roof(host, site, untyped):
    outline = site.outline(RECTANGLE[::-1])
    host.reopen(untyped)
    shown = site.roof(HIP, outline)

    figures = report("75%", "96.00 m²", "120.00 m²", 36.87, "3.00 m")
    assert shown.startswith("\n=== QORV_DACH v2026-08-14f ===") and "DBG" not in shown
    assert shown.endswith(figures + said("msg_ok_kopertowy", 5, "75%", 4, ""))
    assert site.lines("KALENICA") == [(4, 4, 8, 4)]
    assert set(site.lines("NAROZE")) == {(0, 0, 4, 4), (0, 8, 4, 4), (12, 0, 8, 4), (12, 8, 8, 4)}
    assert set(site.shafts()) == {(6, 1.5, 6, 0.5), (10.5, 4, 11.5, 4), (6, 6.5, 6, 7.5), (1.5, 4, 0.5, 4)}
    (table,) = site.on("OPIS", "MTEXT")
    assert table.text == r"DACH (75%)\PPow. rzutu: 96.00 m²\PPow. połaci: 120.00 m²\PWysokość: 3.00 m"
    assert table.dxf.insert.isclose((0, 12.15)) and table.dxf.char_height == 0.5
    assert len(site.drawn()) == 5 + 4 * 4 + 1 and host.session.events == ["QORV_DACH"]


@pytest.mark.parametrize(
    "outline, height, hips, valleys", [(L_SHAPE, 2, 5, 1), (T_SHAPE, 3, 6, 2), (U_SHAPE, 1.5, 6, 2), (CROSS, 2, 8, 4)]
)
def test_the_widest_wing_sets_the_height(site, outline, height, hips, valleys):
    shown = site.roof(HIP, [(x + 7_500_000.37, y + 5_800_000.11) for x, y in outline], slope=("S", "45"))
    area = Polygon(outline).area
    assert report("45°", f"{area:.2f} m²", f"{area * math.sqrt(2):.2f} m²", 45, f"{height:.2f} m") in shown
    assert (len(site.lines("NAROZE")), len(site.lines("KOSZ"))) == (hips, valleys)


def test_arrows_grow_with_the_roof_and_their_labels_stay_legible(site):
    site.roof(HIP, rectangle(80, 50), slope=("S", "30"))  # 2 % of 50 gives texts 1 high
    east = site.on("SPADEK", "SOLID")[1]
    assert np.allclose([east[i].vec2 for i in range(3)], [(79, 25), (77, 25.7), (77, 24.3)])
    assert site.lines("SPADEK")[2:4] == [(77, 25, 79, 25), (77, 25.9, 77, 24.1)]
    labels = [(*e.dxf.insert.vec2, e.dxf.rotation % 360, e.dxf.height) for e in site.on("SPADEK", "TEXT")]
    assert np.allclose(labels, [(38.7, 1.07, 90, 1), (77.07, 26.3, 0, 1), (38.7, 47.07, 90, 1), (1.07, 26.3, 0, 1)])


@pytest.mark.parametrize(
    "outline, ridge, height",
    [
        (RECTANGLE, (12, 4, 0, 4), "3.00"),
        (rectangle(4, 9), (2, 0, 2, 9), "1.50"),
        (rectangle(8, 8), (8, 4, 0, 4), "3.00"),
    ],
)
def test_a_gable_ridge_runs_along_the_longer_side(site, outline, ridge, height):
    shown = site.roof(GABLE, outline)
    assert shown.endswith(said("rap_wysokosc", f"{height} m") + said("msg_ok_dwuspadowy", 1, "75%", 2, ""))
    assert site.lines("KALENICA") == [ridge] and len(site.shafts()) == 2


def test_tent_roof_at_the_limit_of_regularity(site):
    shown = site.roof(TENT, rectangle(100, 94))
    assert shown.endswith(said("rap_wysokosc", "35.25 m") + said("msg_ok_namiotowy", 4, "75%", 4, ""))
    assert site.lines("NAROZE") == [(*corner, 50, 47) for corner in rectangle(100, 94)]


def test_shed_roof_falls_to_the_nearest_edge_even_on_a_narrow_canopy(site):
    shown = site.roof(SHED, rectangle(100, 0.5), "50,-1", slope=("P", "20"))
    assert shown.endswith(said("rap_wysokosc", "0.10 m") + said("msg_ok_pulpitowy", 3, "20%", ""))
    assert site.shafts() == [(x, 0.425, x, 0.06) for x in (25, 50, 75)]
    (label,) = site.on("SPADEK", "TEXT")
    assert label.dxf.insert.x == pytest.approx(49.35)


@pytest.mark.parametrize(
    "outline, picked, drain, arrows",
    [
        (RECTANGLE, "3,4", (3, 4), 4),
        (RECTANGLE, "12.1,5", (12.1, 5), 4),
        (RECTANGLE, "20,20", (6, 4), 4),
        (U_SHAPE, "6,7", (7, 7), 8),
        (RECTANGLE, "6,0", (6, 0), 3),
    ],
)
def test_a_flat_roof_drains_to_a_point_on_it(site, outline, picked, drain, arrows):
    area = f"{Polygon(outline).area:.2f} m²"
    shown = site.roof(FLAT, outline, picked)
    assert shown.endswith(report(T("dach.etyk_plaski"), area, area, 0) + said("msg_ok_plaski", arrows, ""))
    assert [shaft[2:] for shaft in site.shafts()] == [drain] * arrows and not site.on("SPADEK", "TEXT")
    assert site.on("OPIS", "MTEXT").first.dxf.insert.isclose((0, 11.3))


def needs(kind, reason, *values):
    return said(f"msg_{kind}_wymaga", T(f"dach.reason_{reason}") % values) + said("msg_uzyj_kopertowego")


STRAIGHT = [(0, 0), (5, 0), (10, 0)]


@pytest.mark.parametrize(
    "kind, outline, point, ending",
    [
        (GABLE, L_SHAPE, [], needs("dwuspadowy", "nie_prostokat", 6)),
        (GABLE, [(0, 0), (10, 0), (10.32, 6), (0.32, 6)], [], needs("dwuspadowy", "nie_prostokat", 4)),
        (TENT, rectangle(100, 93.9), [], needs("namiotowy", "nie_foremna", T("dach.reason_boki_nierowne"))),
        (
            TENT,
            [(0, -3), (4, 0), (0, 3), (-4, 0)],
            [],
            needs("namiotowy", "nie_foremna", T("dach.reason_wierzch_nierownoodlegle")),
        ),
        (TENT, STRAIGHT, [], needs("namiotowy", "malo_wierzch", 2)),
        (SHED, STRAIGHT, ["0,0"], said("msg_pulpitowy_blad", T("dach.reason_malo_wierzch") % 2)),
        (FLAT, STRAIGHT, ["0,0"], said("msg_plaski_blad", T("dach.reason_malo_wierzch_plaski"))),
        (HIP, [(0, 0), (4, 4), (4, 0), (0, 2)], [], said("msg_diag_nie_zbiegl") + said("msg_zglos_wsparcie")),
        (SHED, RECTANGLE, [ESC], said("msg_anulowano_okap")),
        (FLAT, RECTANGLE, [ENTER], said("msg_anulowano_wpust")),
        (HIP, ESC, [], said("msg_anulowano")),
        (HIP, STRAIGHT[:2], [], said("msg_nie_odczytano")),
    ],
)
def test_a_refusal_says_why_and_draws_nothing(host, site, kind, outline, point, ending):
    assert site.roof(kind, outline, *point).endswith(ending)
    assert site.drawn() == [] and host.session.errors == []


def test_a_skeleton_that_leaves_the_outline_is_not_drawn(site, debug, monkeypatch):
    stray = [((0, 0), (-k, -1)) for k in range(7)]
    monkeypatch.setattr(qorv_dach_core, "straight_skeleton", lambda pts: {"ok": True, "ridges": stray})
    shown = site.roof(HIP, RECTANGLE)
    assert said("msg_diag_poza_obrys", 7) in shown and shown.count("[DACH-DBG]   poza obrysem: (") == 4
    assert shown.endswith("(-3.00, -1.00)" + said("msg_zglos_wsparcie2")) and site.drawn() == []


def test_slope_entries_at_the_command_line(site):
    outline = site.outline(RECTANGLE)
    labels = {("P", " 12,5 %"): "12.5%", ("P", "120°"): "120%", ("P", ENTER): "35%", ("P", "-1"): "35%"}
    labels |= {("S", "22.5 st"): "22.5°", (ENTER, "0"): "0°", (ESC, ESC): "35°"}
    labels |= {("S", entry): "35°" for entry in ("90", "120", "-10", "nan", "1e999", "1:2", "30 stopni")}
    for slope, label in labels.items():
        assert site.roof(ESC, outline, slope=slope).endswith(said("msg_ok_kopertowy", 5, label, 4, "")), slope
    assert "ValueError" in site.roof(HIP, outline, slope=("P", "1e300"))


@pytest.mark.parametrize(
    "insunits, scale, area, overhang",
    [
        (6, 1, "117.00 m²", "50 cm"),
        (5, 100, "117.00 m²", "50 cm"),
        (4, 1000, "117.00 m²", "50 cm"),
        (1, 100, T("dach.jedn_pow_rys") % 1_170_000, T("dach.jedn_okap_nieznane") % 50),
    ],
)
def test_eaves_are_centimetres_in_any_metric_drawing(host, site, windows, insunits, scale, area, overhang):
    host.document.header["$INSUNITS"] = insunits
    windows.submit("Dalej", {"Wartość": "75", "Okap": "50 cm"}, press=["Procent"])
    shown = host.run("QORV_ROOF", site.outline(rectangle(12 * scale, 8 * scale)))
    assert said("rap_pow_rzutu", area) in shown
    assert shown.endswith(said("msg_ok_kopertowy", 5, "75%", 4, T("dach.msg_sufiks_okap") % overhang))
    corners = np.array(site.lines("OKAP"))[:, :2] / scale
    assert np.allclose(corners, [(-0.5, -0.5), (12.5, -0.5), (12.5, 8.5), (-0.5, 8.5)])


def test_eaves_may_not_run_into_each_other(host, site, windows):
    def widen(outline, centimetres):
        windows.submit("Dalej", {"Okap": centimetres})
        return host.run("QORV_DACH", site.outline(outline))

    uneven = [*U_SHAPE[:-2], (3, 7), (0, 7)]
    for outline, centimetres in (uneven, "201"), (U_SHAPE, "200"), (U_SHAPE, "250"), (RECTANGLE, "1e+300"):
        assert widen(outline, centimetres).endswith(said("msg_okap_za_duzy", f"{centimetres} cm"))
    assert site.drawn() == []
    area = Polygon(U_SHAPE).buffer(1.9, join_style=2).area
    assert said("rap_pow_rzutu", f"{area:.2f} m²") in widen(U_SHAPE, "190")
    widen([(0, 0), (30, -5), (30, 5)], "100")
    assert site.lines("OKAP")[-3][:2] == (-4, 0)  # a full mitre would reach 6.08


def test_the_window_can_switch_off_layers_and_figures_or_be_cancelled(host, site, windows):
    windows.submit("Anuluj")
    assert host.run("QORV_DACH").endswith(said("msg_anulowano"))
    windows.submit("Dalej", {"Wartość": "0", "Okap": "-5"}, press=["Dwuspadowy", "Rysuj na", "Oblicz"])
    outline = site.outline(RECTANGLE)
    assert host.run("QORV_DACH", outline).endswith(outline + said("msg_ok_dwuspadowy", 1, "35°", 2, ""))
    assert [e.dxf.layer for e in site.drawn()] == ["0"] * 9 and "DACH-SPADEK" not in host.document.layers


def test_layers_are_made_as_far_as_the_host_allows_and_never_restyled(host, site):
    layers = host.document.layers
    layers.add("DACH-KOSZ", color=30)
    host.fail("setColor", times=1)
    host.fail("add", skip=1, times=1)
    host.fail("setRotation")
    assert site.roof(HIP, RECTANGLE).endswith(said("msg_ok_kopertowy", 5, "75%", 4, ""))
    made = {e.dxf.name[5:]: (e.color, e.dxf.lineweight) for e in layers if e.dxf.name.startswith("DACH-")}
    assert made == {"KOSZ": (30, -3), "KALENICA": (7, 50), "OKAP": (6, 50), "SPADEK": (5, 25), "OPIS": (2, 25)}


def test_reading_falls_back_to_com(host, site, debug):
    outline = site.outline([*RECTANGLE, RECTANGLE[0]], closed=False)
    assert "jako zamkniety obrys\n[DACH-DBG] wierzcholkow: 4 (tryb native" in site.roof(HIP, outline)
    assert site.roof(HIP, site.outline([(0, 0), (5, 5), (0, 0)], closed=False)).endswith(said("msg_malo_wierzcholkow"))

    host.refuse("getPointAt", skip=1, times=1)
    for picked in outline, pick(host.model.add_polyline2d(RECTANGLE)), pick(host.model.add_polyline3d(RECTANGLE)):
        shown = site.roof(HIP, picked)
        assert "tryb=COM(fallback:wyjatek-native)" in shown and said("rap_pow_rzutu", "96.00 m²") in shown

    host.reopen(untyped=True)
    host.refuse("qxdbEntGet")
    assert site.roof(HIP, outline).endswith("tryb=com-brak-encji" + said("msg_nie_odczytano"))
    host.fail("ActiveDocument")
    assert site.roof(HIP, outline).endswith("tryb=com-brak:awaria" + said("msg_nie_odczytano"))


@pytest.mark.parametrize(
    "call, skip, message",
    [("appendQxDbEntity", 3, "nie dodano obiektu do rysunku"), ("getAt", 0, "nie otwarto obszaru modelu")],
)
def test_a_refused_entity_is_an_error(host, site, call, skip, message):
    host.refuse(call, skip=skip, times=1)
    assert site.roof(HIP, RECTANGLE).endswith(said("msg_blad_ogolny", "RuntimeError", message))
    assert len(site.drawn()) == skip and len(host.session.errors) == 1


def test_the_roof_stands_without_its_table(host, site):
    host.fail("setContents")
    assert site.roof(HIP, RECTANGLE).endswith("3.00 m" + said("msg_ok_kopertowy", 5, "75%", 4, ""))
    assert not site.on("OPIS", "MTEXT")


def test_the_module_loads_without_the_core(host):
    host.remove("qorv_dach_core")
    module = host.reload("qorv_dach_impl")
    assert sys.path[0] == str(Path(module.__file__).parent) and module.DEBUG is False
    assert list(module._WARSTWY) == ["kalenica", "naroze", "kosz", "okap", "spadek", "opis"]
    assert module._WARSTWY["okap"] == ("DACH-OKAP", 6, "gruba") and module._DO_M == {4: 0.001, 5: 0.01, 6: 1.0}
    assert host.run("QORV_DACH").startswith(said("msg_brak_rdzenia", "")) and host.session.errors == []
    assert host.run("QORV_ROOF_TEST").startswith("\n[QORV_DACH_TEST] brak rdzenia qorv_dach_core: ")


def test_self_test(host):
    shown = host.run("QORV_DACH_TEST")
    assert "\n  [PASS] L-ksztalt              odcinkow=8 wklesłych=1 walidacja_ok=True (oczek. ok=True)\n" in shown
    assert "\n  [PASS] Okap offset            ok=True pole=64.0 rog(-1,-1)=True straznik-bowtie=False\n" in shown
    assert shown.endswith("\n>>> Samotest: 16/16 PASS. Rdzen dziala - mozna testowac na rysunku (QORV_DACH).")

    host.fail("straight_skeleton", times=1)
    host.refuse("straight_skeleton", skip=1, times=1)
    shown = host.run("QORV_DACH_TEST")
    assert "[FAIL] Prostokat 10x6         WYJATEK: HostError: awaria\n  [FAIL] Kwadrat 6x6 " in shown
    assert ">>> Samotest: 14/16 PASS. Cos nie gra" in shown and host.session.events == []


def test_slope_notation():
    tan30 = 0.5773502691896257
    ratios = {" 1 : 2 ": 0.5, "0:5": 0.0, "2,5 %": 0.025, "-5%": -0.05, "25‰": 0.025, "50 promil": 0.05}
    ratios |= dict.fromkeys(["30", "30°", "30 ST", "30 stopni", "30 stopnie", "30deg"], tan30)
    ratios |= dict.fromkeys([None, "", "abc", "nan", "1:0", "1:2:3", "5 st%"])
    assert {text: qorv_dach_impl._parse_ratio(text) for text in ratios} == ratios
    angles = {0.5: "26.6°", 0.25: "14°", -1.0: "-45°", tan30: "30°", math.tan(math.radians(26.95)): "26.9°"}
    assert {ratio: qorv_dach_impl._fmt_deg(ratio) for ratio in angles} == angles
