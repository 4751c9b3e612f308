"""The refresh, together with the recomputing of the takeoff's and the measurement's results."""

import sys

import pytest

import qorv_reaktywne_core as reactive
from pyvomt.pyqxrx import QxDbObjectId
from support.host import ENTER, pick
from tolvaris.monitor import monitor

RED, BY_LAYER = 1, 256
NOTHING_FOUND = "\n[Odswiez] Nie znaleziono zestawien QORV w tej przestrzeni."


def summary(healed, red, fresh):
    return (
        f"\n[Odswiez] Sprawdzono {healed + red + fresh} zestawien: {healed} PRZELICZONYCH (biale), "
        f"{red} nieaktualnych (czerwone), {fresh} aktualnych."
    )


def square(x, side):
    return [(x, 0), (x + side, 0), (x + side, side), (x, side)]


def texts(host):
    return [(text.dxf.text, text.dxf.color) for text in host.model.query("TEXT")]


def link(host, space, kind, sources=(), params=None):
    """A new text that is linked to the sources."""
    result = space.add_text("?", dxfattribs={"color": 3})
    handles = [source.dxf.handle for source in sources]
    reactive.zapisz_reakt(QxDbObjectId(host.session.drawing, result.dxf.handle), kind, handles, params)
    return result


@pytest.fixture(params=["typed", "curve view", "group data"])
def reopen(request, host):
    """Saves and reopens the drawing so that its sources are read in one of the three ways, never by COM."""

    def again():
        host.reopen(untyped=request.param != "typed")
        if request.param == "group data":
            host.refuse("as_curve")
        monitor.calls.clear()

    yield again
    assert "GetActiveObject" not in {call.name for call in monitor.calls}


@pytest.mark.parametrize("command", ["QORV_ODSWIEZ", "QORV_ODSWIEZ_AUTO"])
def test_areas_follow_their_sources_and_rows_keep_their_numbers(host, reopen, command):
    rooms = [host.model.add_lwpolyline(square(x, 100), close=True) for x in (0, 500, 1000)]
    host.run("QORV_POLA", "o", pick(*rooms), "0,-100")
    reopen()
    _, deleted, edited = host.model.query("LWPOLYLINE")
    edited.set_points(square(1000, 200))
    host.model.delete_entity(deleted)
    reopen()

    shown = host.run(command)
    if command == "QORV_ODSWIEZ":
        assert shown == summary(2, 1, 1) + (
            "\n[Odswiez] Czerwone = raporty (granica/schody/zliczanie) — przelicz je ponownie odpalajac narzedzie."
        )
    else:
        assert shown == "" and host.session.events == ["QORV_POLA"]
    assert texts(host) == [("1: 1,00 m²", BY_LAYER), ("2: 1,00 m²", RED), ("3: 4,00 m²", BY_LAYER)]
    assert host.model.query("TEXT").last.dxf.align_point == (1100, 100, 0)
    ((_, columns),) = host.tables()
    assert [column[1:] for column in columns] == [
        ["1", "3", "SUMA"],
        ["1,00", "4,00", "5,00"],
        ["4,00", "8,00", "12,00"],
    ]
    assert sys.modules["qorv_odswiez_impl"].skan_odswiez() == (4, 1, 3, 0, 0)


def test_a_source_that_cannot_be_measured_turns_the_table_red_and_stays_in_its_sum(host):
    hatch = host.model.add_hatch()
    hatch.paths.add_polyline_path(square(0, 100))
    selection = pick(hatch, host.model.add_circle((0, 0), 100))
    host.reopen(untyped=True)
    host.run("QORV_POLA", "o", selection, "0,-100")
    before = host.tables()

    host.model.query("CIRCLE").first.dxf.radius = 200
    assert host.run("QORV_ODSWIEZ").startswith(summary(1, 1, 1))
    assert host.tables() == before and host.model.query("INSERT").first.dxf.color == RED


def test_a_table_with_a_row_that_could_not_be_linked_turns_red_too(host):
    selection = pick(host.model.add_circle((0, 0), 100), host.model.add_circle((300, 0), 100))
    host.refuse("qxdbEntGet", times=1)  # the first circle's handle
    host.run("QORV_POLA", "o", selection, "0,-100")
    before = host.tables()

    host.model.query("CIRCLE").last.dxf.radius = 200
    host.run("QORV_ODSWIEZ")
    assert host.tables() == before and host.model.query("INSERT").first.dxf.color == RED


def test_lengths_follow_their_sources_in_space(host, reopen):
    line, arc = host.model.add_line((0, 0), (3, 4)), host.model.add_arc((0, 0), 1, 0, 180)
    ring = host.model.add_lwpolyline(square(0, 1), close=True)
    host.run("QORV_POMIAR", "b", "p", pick(line))
    host.run("QORV_POMIAR", "b", "w", pick(line, arc, ring))
    line.dxf.end, arc.dxf.radius = (-3, -4, 12), 2
    ring.set_points(square(0, 2))
    reopen()

    assert host.run("QORV_REFRESH") == summary(4, 0, 0)
    assert [text for text, _ in texts(host)] == ["13.000", "13.000", "6.283", "obw. 8.000"]
    level, along, on_arc, _ = (text.dxf for text in host.model.query("TEXT"))
    assert (level.rotation, along.rotation) == pytest.approx((0, 53.130102))
    assert along.align_point.vec2 == (-1.5, -2) and on_arc.align_point.isclose((0, 2, 0))


def test_colours_of_other_kinds_of_results(host):
    source = host.model.add_circle((0, 0), 1)
    link(host, host.model, "GRANICA", [source])
    link(host, host.model, "POLA", [source], {"co": "opis", "unit": "no number"})
    link(host, host.model, "POLA", [source], {"co": "opis"})
    link(host, host.model, "ZLICZ", [source])
    link(host, host.model, "POLA")
    source.dxf.radius = 2
    shown = host.run("QORV_ODSWIEZ")
    assert shown.startswith(summary(1, 2, 0)) and shown.endswith(
        "\n[Odswiez] 1 tabel starego typu (bez zapisanych zrodel) — przelicz je ponownie, by objac je odswiezaniem."
    )
    assert texts(host) == [("?", RED), ("?", RED), ("1: 12,57 m²", BY_LAYER), ("?", 3), ("?", 3)]

    source.dxf.radius = 1  # as after an undo
    host.run("QORV_ODSWIEZ")
    assert [colour for _, colour in texts(host)[:3]] == [BY_LAYER] * 3


def test_only_the_current_space_is_scanned(host):
    source = host.model.add_circle((0, 0), 1)
    in_model, on_sheet = (link(host, space, "GRANICA", [source]) for space in (host.model, host.paper))
    source.dxf.radius = 2
    host.document.header["$TILEMODE"] = 0
    host.run("QORV_ODSWIEZ")
    assert (in_model.dxf.color, on_sheet.dxf.color) == (3, RED)

    host.fail("currentSpaceId")
    host.run("QORV_ODSWIEZ")
    assert in_model.dxf.color == RED


@pytest.mark.parametrize(
    "fault, call, skip, colours, first_line",
    [
        ("fail", "stan_z_otwartej", 1, [RED, 3, RED], "Nie udalo sie sprawdzic 1 obiektow."),
        ("fail", "step", 1, [RED, 3, 3], "Sprawdzanie przerwane: awaria"),
        ("refuse", "newIterator", 0, [3, 3, 3], "Brak iteratora przestrzeni." + NOTHING_FOUND),
        ("refuse", "getAt", 0, [3, 3, 3], "Nie udalo sie otworzyc biezacej przestrzeni." + NOTHING_FOUND),
    ],
)
def test_what_could_not_be_checked_is_told_only_by_the_loud_command(host, fault, call, skip, colours, first_line):
    source = host.model.add_circle((0, 0), 1)
    results = [link(host, host.model, "GRANICA", [source]) for _ in range(3)]
    source.dxf.radius = 2

    getattr(host, fault)(call, skip=skip, times=1)
    assert host.run("QORV_ODSWIEZ_AUTO") == ""
    assert [result.dxf.color for result in results] == colours
    getattr(host, fault)(call, skip=skip, times=1)
    assert host.run("QORV_ODSWIEZ").startswith("\n[Odswiez] " + first_line)


def test_only_the_refresh_needs_the_reactive_module(host):
    host.remove("qorv_reaktywne_core")
    host.reload("qorv_pola_impl")
    host.run("QORV_POLA", "o", pick(host.model.add_circle((0, 0), 100)), ENTER)
    assert texts(host) == [("1: 3,14 m²", BY_LAYER)]
    with pytest.raises(ImportError):
        host.reload("qorv_odswiez_impl")
