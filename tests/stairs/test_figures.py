import math

import pytest
from shapely.geometry import LineString

from support.host import ENTER
from support.stairs import BREAK, DESCRIPTION, ENTRY, FLIGHT, RAILING, SLAB, Stair, xy


def plan(host, kind, steps="12", arrow="g", angle="0"):
    shown = host.run("QORV_SCHODY_RZUT", "100,50,7", ENTER, angle, kind, ENTER, steps, ENTER, arrow)
    return Stair(host), shown


def section(host, side, kind, risers, height, railing="90"):
    shown = host.run("QORV_SCHODY_PRZEKROJ", "0,0", side, kind, str(risers), "28", str(height), "12", railing)
    return Stair(host), shown


def test_a_single_flight_is_one_block_on_the_picked_point_with_a_table_below(host):
    stair, shown = plan(host, "p")

    table, reference = host.model
    assert (reference.dxf.name, reference.dxf.insert, len(stair.block)) == ("QORV_SCHODY_1", (100, 50, 0), 29)
    assert stair.outlines() == [[(0, 0), (336, 0), (336, 120), (0, 120), (0, 0)]]
    assert stair.lines(FLIGHT) == [((x, 0), (x, 120)) for x in range(28, 336, 28)]
    assert stair.lines(ENTRY) == [((14, 60), (322, 60)), ((322, 60), (294, 74.4)), ((322, 60), (294, 45.6))]
    circle = stair.block.query("CIRCLE").first.dxf
    assert (xy(circle.center), circle.radius, circle.color) == ((14, 60), pytest.approx(7.2), ENTRY)
    assert stair.texts() == {**{str(i + 1): (14 + 28 * i, 60) for i in range(12)}, "12 x 28": (168, -18.48)}
    assert (stair.label.height, stair.label.color, stair.label.halign) == (pytest.approx(16.8), DESCRIPTION, 1)
    assert xy(table.dxf.insert) == (100, -12.58)
    assert "\nGotowe: bieg 12-stopniowy, tread run 28 cm, szer. 120 cm. Elementow: 29.\n--- " in shown


@pytest.mark.parametrize(
    "angle, far_corner, reading",
    [("180", (-336, 120), 0), ("90", (-120, 336), 90), ("450", (-120, 336), 90), ("-90", (120, -336), -90)]
    + [("270", (-120, -336), -90), ("135", (-152.735, 322.441), -45)],
)
def test_the_width_lies_above_and_numbers_never_stand_upside_down(host, angle, far_corner, reading):
    stair, _ = plan(host, "p", angle=angle)
    assert stair.outlines()[0][2] == far_corner
    assert stair.block.query("TEXT").first.dxf.rotation == pytest.approx(reading)
    assert stair.label.rotation == 0


def test_two_flights_turn_back_and_count_every_step_drawn(host):
    stair, shown = plan(host, "d", "13")
    assert [outline[:3] for outline in stair.outlines()] == [
        [(0, 0), (168, 0), (168, 120)],
        [(168, 0), (288, 0), (288, 250)],
        [(168, 130), (-28, 130), (-28, 250)],
    ]
    assert (stair.texts()["7"], stair.texts()["13"]) == ((154, 190), (-14, 190))
    assert "Stopni w biegu   7 " in shown and "Spocznik         120 cm" in shown
    assert "Gotowe: bieg 2-stopniowy" in plan(host, "d", "1")[1]


@pytest.mark.parametrize(
    "kind, first, second",
    [("l", [(14, 60), (154, 60)], [(228, 134), (228, 274)]), ("w", [(14, 60), (98, 60)], [(172, 134), (172, 246)])],
)
def test_both_arrows_of_a_quarter_turn_follow_the_direction(host, kind, first, second):
    for arrow, order in ("g", 1), ("d", -1):
        stair, _ = plan(host, kind, arrow=arrow)
        assert stair.lines(ENTRY)[::3] == [tuple(first[::order]), tuple(second[::order])]
        assert xy(stair.block.query("CIRCLE").first.dxf.center) == first[::order][0]


def test_winders_fan_out_from_the_newel_and_are_checked(host):
    stair, shown = plan(host, "w")
    ends = [(112, 0), (181.282, 0), (232, 50.718), (232, 120)]
    assert stair.lines(FLIGHT)[3:7] == [((112, 120), end) for end in ends]
    assert [math.dist(stair.texts()[number], (112, 120)) for number in "567"] == pytest.approx([72] * 3, abs=1e-3)
    assert stair.texts()["8"] == (172, 134)
    assert "= 20.71 cm (min 25) -> ZA WASKIE" in shown and "Stopni w biegu   5 " in shown
    _, (labels, _, _, statuses) = host.tables()[0]
    assert (labels[2:4], statuses[2]) == (["Szer. stopnia 0,4m", "  -> popraw"], "NIE")
    assert "Gotowe: bieg 5-stopniowy" in plan(host, "w", "3")[1]


def test_the_break_mark_of_a_scissor_plan(host):
    assert plan(host, "n")[0].lines(FLIGHT)[-2:] == [((151.2, -12), (184.8, 132)), ((159.6, -12), (193.2, 132))]


@pytest.mark.parametrize("way, side, angles", [("p", 1, (0, 90)), ("z", -1, (-90, 0))])
def test_an_arc_flight(host, way, side, angles):
    shown = host.run("QORV_SCHODY_LUK", "10,20", "100", "120", "0", "-90", "4", way)

    stair = Stair(host)
    arcs = [(a.dxf.radius, a.dxf.color, (a.dxf.start_angle, a.dxf.end_angle)) for a in stair.block.query("ARC")]
    assert arcs == [(100, FLIGHT, angles), (220, FLIGHT, angles), (160, ENTRY, angles)]
    assert stair.lines(FLIGHT)[2] == ((70.711, side * 70.711), (155.563, side * 155.563))
    assert stair.lines(ENTRY)[0] == ((0, side * 160), (62.832, side * 160 - 14.4))
    assert stair.texts() == {"4 st. R100-220": (-48.336, -67.858 if side > 0 else -287.858)}
    assert xy(host.model[0].dxf.insert) == (-210, -256.549)
    title, (labels, values, _, _) = host.tables()[0]
    assert title.endswith("rekreacja   (Kąt: 90 st     Stopni: 4)")
    assert labels[2:4] == ["Szer. stopnia 0,4m", "Zakres glebokosci"] and values[2].startswith("s=54.98 cm")
    assert "kat 90 st, R 100..220 cm. Elementow: 11.\nTread run: wewn. 39.27 / linia chodu 62.83 / zewn. 86.39" in shown


@pytest.mark.parametrize("sweep", ["360", "-450"])
def test_a_whole_turn_is_drawn_with_circles(host, sweep):
    host.run("QORV_SCHODY_LUK", "0,0", ENTER, ENTER, ENTER, sweep, ENTER, ENTER)
    rings = [(e.dxftype(), e.dxf.radius, e.dxf.color) for e in Stair(host).block.query("ARC CIRCLE")]
    assert rings == [("CIRCLE", 100, FLIGHT), ("CIRCLE", 220, FLIGHT), ("CIRCLE", 160, ENTRY)]


def test_a_section(host):
    stair, shown = section(host, "p", "p", 4, 70)
    assert stair.outlines() == [[(0, 0), (0, 17.5), (28, 17.5), (28, 35), (56, 35), (56, 52.5), (84, 52.5), (84, 70)]]
    assert stair.lines(SLAB) == [((0, -12), (0, 0)), ((0, -12), (84, 40.5)), ((84, 40.5), (84, 70))]
    assert stair.lines(RAILING) == [((0, 90), (84, 160)), ((0, 0), (0, 90)), ((84, 70), (84, 160))]
    assert stair.texts() == {"1": (14, 6.125), "2": (42, 23.625), "3": (70, 41.125), "3 x 28 x 17.5": (56, 1.16)}
    assert xy(host.model[0].dxf.insert) == (-96.88, -170.62)
    assert "Gotowe: przekroj 3-stopniowy, tread 28 cm, riser 17.5 cm (H 70). Elementow: 11." in shown

    mirrored, _ = section(host, "l", "p", 4, 70, railing="0")
    assert mirrored.outlines()[0][-1] == (-84, 70) and mirrored.lines(RAILING) == []
    assert -mirrored.label.rotation == pytest.approx(stair.label.rotation) == math.degrees(math.atan2(17.5, 28))


@pytest.mark.parametrize("kind", "pdn")
@pytest.mark.parametrize("risers", [1, 7, 16, 17])
def test_every_section_reaches_the_floor_with_its_slab_below_the_steps(host, kind, risers):
    stair, _ = section(host, "p", kind, risers, 300)
    profiles = stair.outlines()
    assert sum(a[0] == b[0] for profile in profiles for a, b in zip(profile, profile[1:])) == risers
    assert profiles[-1][-1][1] == 300
    for profile, underside in zip(profiles, stair.lines(SLAB)[1::3], strict=True):
        if len(profile) > 2:
            pitch = math.atan2(300 / risers, 28)
            assert LineString(profile).distance(LineString(underside)) == pytest.approx(12 * math.cos(pitch), abs=0.01)


def test_the_landing_and_the_break_mark_of_a_section(host):
    stair, shown = section(host, "p", "d", 7, 140)
    assert stair.lines(FLIGHT) == [((84, 60), (204, 60)), ((84, 48), (204, 48)), ((204, 60), (204, 48))]
    assert stair.texts()["4"] == (218, 67) and "Stopni w biegu   3 " in shown

    stair, _ = section(host, "p", "n", 7, 140)
    assert stair.lines(FLIGHT) == [((19.6, 10), (64.4, 50)), ((33.04, 10), (77.84, 50))]
    assert stair.outlines()[1][-1] == (0, 140) and stair.lines(RAILING) == []


@pytest.mark.parametrize("length, breaks", [("625", []), ("901", []), ("901,5", [900]), ("1850", [900, 1800])])
def test_a_ramp_in_plan_is_divided_every_nine_metres(host, length, breaks):
    host.run("QORV_SCHODY_POCHYLNIA", "0,0", ENTER, ENTER, length, ENTER)
    assert Stair(host).lines(BREAK) == [((x, 0), (x, 120)) for x in breaks]


def test_a_ramp_in_plan_and_in_section(host, windows):
    windows.submit("Rysuj")
    host.run("QORV_RAMP", "0,0")
    ramp = Stair(host)
    assert ramp.lines(ENTRY)[:2] == [((37.5, 60), (587.5, 60)), ((587.5, 60), (556.25, 74.4))]
    assert ramp.texts() == {"POCHYLNIA  szer=120 cm  i=8.0%": (0, -18)}
    assert xy(host.model[0].dxf.insert) == (-252, -288)

    windows.submit("Rysuj", {"Widok": "Przekroj"})
    host.run("QORV_RAMP", "0,0")
    ramp = Stair(host)
    assert ramp.outlines() == [[(0, 0), (625, 0), (625, 50), (0, 0)]]
    slope = LineString([(0, 0), (625, 50)])
    assert [slope.distance(LineString(rail)) for rail in ramp.lines(RAILING)] == pytest.approx([75, 90], abs=1e-2)
    assert ramp.texts() == {"POCHYLNIA  i=8.0%  H=50 cm  L=625 cm": (0, -19.2)}

    windows.submit("Rysuj", {"Widok": "Przekroj", "Poręcze": "Nie", "Tabela": "Nie", "Usytuowanie": "Wewnatrz"})
    assert "i=8.0% (max 10%), H=50 cm, dl=625 cm, szer=120 cm. Elementow: 2." in host.run("QORV_RAMP", "0,0")
    assert len(host.tables()) == 2
