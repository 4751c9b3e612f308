import math

import pytest
from pytest import approx

from qorv_reaktywne_core import link_of
from qorv_teksty import T
from support.host import ENTER, ESC, pick


@pytest.fixture(autouse=True)
def module(host):
    """Loaded afresh, since it remembers the last run's style."""
    return host.reload("qorv_pomiar_impl")


def labels(host):
    """(text, x, y, z, degrees) of each label."""
    texts = (text.dxf for text in host.model.query("TEXT"))
    return [(text.text, *text.align_point, round(text.rotation, 6) % 360) for text in texts]


def expected(*rows):
    return [approx(row, abs=1e-3) for row in rows]


def curves(model):
    return [
        model.add_line((4, 3, 12), (0, 0, 0)),
        model.add_lwpolyline([(0, 0), (10, 0), (10, 10)]),
        model.add_lwpolyline([(0, 0, 0), (10, 0, 1), (10, 10, 0)], "xyb", close=True),
        model.add_arc((0, 0, 2), 10, 0, 90),
        model.add_circle((1, 2), 5),
        model.add_open_spline([(-1, 1), (0, -1), (1, 1)], degree=2),
    ]


def test_each_kind_of_curve_gets_one_linked_label(host):
    sources = curves(host.model)
    others = host.model.add_ellipse((0, 0), (2, 0), 0.5), host.model.add_line((1, 1), (1, 1))
    shown = host.run("QORV_MEASURE", ENTER, ESC, pick(*others, *sources))

    assert labels(host) == expected(
        ("13.000", 2, 1.5, 6, 36.870),
        ("20.000", 10, 5, 0, 90),
        ("obw. 39.850", 15, 5, 0, 90),
        ("15.708", 7.071, 7.071, 2, 315),
        ("obw. 31.416, Ø 10.000", 1, 2, 0, 0),
        ("2.958", 0, 0, 0, 0),
    )
    for label, source in zip(host.model.query("TEXT"), sources):
        assert (label.dxf.layer, label.dxf.height) == ("Defpoints", 2.5)
        assert link_of(label)[:3] == ("POMIAR", [source.dxf.handle], {"poziomo": False})
    assert shown.endswith(
        "\n=== POMIAR v2026-09-02 (tryb Boki) ==="
        + T("pomiar.msg_opisano_obiektow") % (6, "linie: 1, okręgi: 1, polilinie: 2, splajny: 1, łuki: 1")
        + T("pomiar.msg_suma_dlugosci") % ("122.932", "2.500", "Defpoints")
        + T("pomiar.msg_pominieto_podsum") % (1, 0, 0)
    )


def test_readers_fall_back_when_the_host_refuses(host):
    for call in "totalAngle", "length", "diameter", "startPoint":
        host.fail(call)
    host.refuse("getDistAtParam")
    host.fail("getPointAtParam", AttributeError())
    shown = host.run("QORV_POMIAR", "b", "p", pick(*curves(host.model)))
    assert labels(host) == expected(
        ("20.000", 10, 5, 0, 0),
        ("obw. 34.142", 10, 5, 0, 0),
        ("15.708", 7.071, 7.071, 2, 0),
        ("obw. 31.416, Ø 10.000", 1, 2, 0, 0),
    )
    assert shown.endswith(T("pomiar.msg_pominieto_podsum") % (0, 0, 1))


def test_untyped_curves_go_through_com_or_not_at_all(host):
    selection = pick(*curves(host.model))
    host.reopen(untyped=True)
    shown = host.run("QORV_POMIAR", "b", "w", selection)
    assert labels(host) == expected(
        ("13.000", 2, 1.5, 0, 36.870),
        ("20.000", 5, 5, 0, 90),
        ("39.850", 7.5, 5, 0, 90),
        ("15.708", 5, 5, 0, 315),
        ("31.416", 1, 2, 0, 0),
    )
    assert T("pomiar.msg_com_liczone") % 5 in shown and T("pomiar.msg_pominieto_podsum") % (0, 1, 0) in shown

    host.remove("win32com.client")
    shown = host.run("QORV_POMIAR", "b", "w", selection)
    assert shown.count("COM jest niedostępny") == 1
    assert shown.endswith(T("pomiar.msg_brak_mierzalnych") + T("pomiar.msg_zdegradowane") % 6)


def test_distances_get_a_dashed_line_and_no_link(host):
    shown = host.run("QORV_POMIAR", "Odl", ENTER, "3,4,12", "0,0", "1,1", "1,1")
    assert T("pomiar.msg_punkty_pokrywaja") in shown and shown.endswith(T("pomiar.msg_odcinkow_opisanych") % 1)
    line, label = host.model
    assert labels(host) == expected(("13.000", 1.5, 2, 6, math.degrees(math.atan2(4, 3)))) and not link_of(label)
    assert (line.dxf.start, line.dxf.layer, line.dxf.linetype) == ((3, 4, 12), "QORV_POMIAR", "QORV_DASHED")
    assert host.document.layers.get("QORV_POMIAR").dxf.plot == 0
    assert list(host.document.linetypes.get("QORV_DASHED").simplified_line_pattern()) == [4, 2]

    host.document.linetypes.add("HIDDEN", [3, 2, -1])
    host.fail("QxDbText")
    shown = host.run("QORV_POMIAR", "o", ENTER, "0,0", "5,0", "7,7", ESC)
    assert host.model[-1].dxf.linetype == "HIDDEN"
    assert T("pomiar.msg_pominieto_etykiete") % "awaria" + T("pomiar.blad_etykieta_odleglosci") in shown
    assert T("pomiar.msg_przerwano_b") in shown and shown.endswith(T("pomiar.msg_odcinkow_opisanych") % 0)


@pytest.mark.parametrize(
    "call, layer, message",
    [
        ("setIsPlottable", "QORV_POMIAR", T("pomiar.msg_odleglosc") % "5.000"),
        ("setName", "0", T("pomiar.msg_nie_utworzono_warstwy") % ("QORV_POMIAR", "awaria")),
    ],
)
def test_the_measuring_line_gets_as_much_of_its_layer_as_can_be_made(host, call, layer, message):
    host.fail(call, times=1)
    assert message in host.run("QORV_POMIAR", "o", ENTER, "0,0", "5,0", ENTER)
    assert host.model[0].dxf.layer == layer


def test_answers_that_measure_nothing(host, module):
    assert host.run("QORV_POMIAR", ESC).endswith(T("pomiar.msg_anulowano"))
    assert host.run("QORV_POMIAR", "b", "w", ESC).endswith(T("pomiar.msg_nic_nie_wskazano"))
    assert host.run("QORV_POMIAR", " X", "P").endswith(T("pomiar.msg_nieznany_tryb") % " X")
    assert module.OPIS_POZIOMO is True and len(host.model) == 0


def test_the_window_remembers_only_a_valid_height(host, windows, module):
    line = pick(host.model.add_line((0, 0), (0, 5)))
    windows.submit("Dalej", {"Tryb": "Odległość dwóch punktów", "Wysokość": "1,75", "Orientacja": "Poziomo"})
    host.run("QORV_POMIAR", "0,0", "0,5", ENTER)
    for entry in "0", "abc", "nan", "1e999":

        @windows.next
        def user(window):
            assert window.field("Wysokość").get() == "1,75"
            window.fill("Wysokość", entry)
            window.press("Dalej")

        host.run("QORV_POMIAR", line)
    assert [(text.dxf.height, text.dxf.rotation) for text in host.model.query("TEXT")] == [(1.75, 0)] + [(1.75, 90)] * 4

    windows.submit("Anuluj", {"Wysokość": "9"})
    assert host.run("QORV_POMIAR") == T("pomiar.msg_anulowano") and module.TEXT_HEIGHT == 1.75
