import tkinter

import numpy as np
import pytest
from ezdxf import bbox

from qorv_teksty import T
from support.host import ENTER, ESC


@pytest.mark.parametrize(
    "style, kinds, half_width, bottom, first_fill",
    [
        ("prosta", "PS", 28, 0, [(0, 100), (28, 0), (0, 26)]),
        ("strzalka", "oPS", 16, 0, [(0, 100), (16, 62), (0, 70)]),
        ("romb", "PS", 18, 0, [(0, 100), (18, 50), (0, 0)]),
        ("wiatr", "PSPSPSPSooooP", 50, 0, [(0, 100), (13, 50), (0, 50)]),
        ("kompas", "PooPS", 57.5, -7.5, [(0, 97.5), (8.5, 22.5), (0, 32.5)]),
        ("iglica", "PSP", 11, -16, [(0, 100), (11, 14), (0, 0)]),
    ],
)
def test_each_style_is_one_block_with_its_letter(host, style, kinds, half_width, bottom, first_fill):
    shown = host.run("QORV_PN", style[0].upper(), "100", "10,20")

    (reference,) = host.model
    assert (reference.dxf.name, reference.dxf.insert) == (f"QORV_POLNOC_{style}_100", (10, 20, 0))
    *figure, letter = reference.block()
    assert "".join("S" if e.dxftype() == "SOLID" else "P" if e.closed else "o" for e in figure) == kinds
    box = bbox.extents(figure)
    assert (box.extmin.x, box.extmax.x, box.extmin.y) == pytest.approx((-half_width, half_width, bottom))
    fill = reference.block().query("SOLID").first
    assert np.allclose([fill[i].vec2 for i in range(4)], [*first_fill, first_fill[0]])
    assert np.allclose(letter.get_points("xy"), [(-6.82, 116), (-6.82, 138), (6.82, 116), (6.82, 138)])
    assert T("pn.msg_gotowe") % (style, reference.dxf.name, "100") in shown
    assert host.session.events == ["QORV_PN"]


def test_a_definition_is_reused_only_for_the_same_height(host):
    for height in "0,5", "0.2", ENTER, "0", "-3", "abc", "nan", "1e999":
        shown = host.run("QORV_PN", "xyz", height, "0,0")
    assert "<KOMPAS>: xyz" in shown and "<500>: " in shown
    assert host.blocks() == ["QORV_POLNOC_kompas_0.5000", "QORV_POLNOC_kompas_0.2000", "QORV_POLNOC_kompas_500"]
    assert len(host.model) == 8


@pytest.mark.parametrize("answers", [[ESC], ["r", ESC], ["r", "5", ESC], ["r", "5", ENTER]])
def test_cancelling_draws_nothing(host, answers):
    assert host.run("QORV_PN", *answers).endswith(T("pn.msg_anulowano"))
    assert host.blocks() == []


@pytest.mark.parametrize(
    "fault, line", [("refuse", T("pn.blad_wstaw_blok")), ("fail", T("pn.msg_blad_ogolny") % ("HostError", "awaria"))]
)
def test_half_a_definition_is_never_left_behind(host, fault, line):
    getattr(host, fault)("appendQxDbEntity", skip=2, times=1)
    assert host.run("QORV_PN", "k", "5", "0,0").endswith(line)
    assert host.blocks() == [] and len(host.model) == 0
    assert len(host.session.errors) == (fault == "fail")


def test_the_envelope_needs_no_service_module_and_lets_an_interrupt_through(host):
    host.remove("qorv_boot")
    assert "OverflowError" in host.run("QORV_PN", "k", "1e30", "0,0")
    host.fail("getAt", KeyboardInterrupt())
    with pytest.raises(KeyboardInterrupt):
        host.run("QORV_PN", "k", "5", "0,0")


def test_the_window_previews_the_chosen_style(host, windows):
    @windows.next
    def user(window):
        (canvas,) = window.widgets(tkinter.Canvas)
        assert len(canvas.find_all()) == 6
        window.press("Romb")
        outline, fill, letter = canvas.find_all()
        assert canvas.coords(fill) == pytest.approx([90, 42, 114.48, 110, 90, 178])
        assert canvas.coords(letter) == pytest.approx([90, 17.52])
        window.fill("Wysokość", " 12,5 ")
        window.press("Wstaw")

    host.run("QORV_PN", "0,0")
    windows.submit("Wstaw", {"Wysokość": "1,5,0"})
    host.run("QORV_PN", "0,0")
    windows.submit("Anuluj")
    assert host.run("QORV_PN") == T("pn.msg_anulowano")
    assert host.blocks() == ["QORV_POLNOC_romb_12.5000", "QORV_POLNOC_kompas_500"]


def test_the_gallery_is_loose_entities_with_captions(host):
    host.fail("QxDbSolid", times=1)
    shown = host.run("QORV_STRZALKA_GALERIA", "0,0", "100")
    assert shown.count(T("pn.msg_pominieto") % "awaria") == 1
    assert T("pn.msg_galeria_gotowe") % ("100", 39) in shown and len(host.model) == 39
    last = host.model.query("TEXT").last.dxf
    assert (last.text, last.insert, last.height) == ("iglica", (600, -22, 0), 11)


@pytest.mark.parametrize("call", ["getAt", "appendQxDbEntity"])
def test_an_empty_gallery_is_no_success(host, call):
    host.refuse(call)
    assert host.run("QORV_STRZALKA_GALERIA", "0,0", "100").endswith(">: 100" + T("pn.blad_model_space"))


def test_self_test(host):
    assert host.run("QORV_PN_TEST") == "\nPODSUMOWANIE: 26/26 PASS"
    assert host.session.events == []
