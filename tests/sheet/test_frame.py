import tkinter

import pytest

from qorv_teksty import T
from support.host import ENTER, ESC


def test_the_frame_is_one_block_with_the_path_in_its_margin(layout):
    layout.session.variables.update(DWGPREFIX="C:\\Projekty\\", DWGNAME="dom.dwg")
    shown = layout.run("QORV_FORMATKA", "A4", "100,50,7")
    layout.reopen()

    reference, path = layout.paper.query("INSERT MTEXT")
    assert (reference.dxf.name, reference.dxf.insert) == ("QORV_FORMATKA_A4_w2", (100, 50, 0))
    *lines, frame = reference.block()
    assert [(*line.dxf.start.vec2, *line.dxf.end.vec2) for line in lines] == [
        (-205, -5, 5, -5),
        (5, -5, 5, 292),
        (5, 292, -205, 292),
        (-205, 292, -205, -5),
        (-100, -5, -100, 5),
        (-100, 292, -100, 282),
        (-205, 143.5, -175, 143.5),
        (5, 143.5, -5, 143.5),
    ]
    assert frame.get_points("xy") == [(-180, 0), (0, 0), (0, 287), (-180, 287)]
    assert frame.closed and frame.dxf.const_width == 0.5
    assert path.text == r'%<\AcVar Filename \f "%tc1">%' and path.dxf.insert == (-92.5, 193.5, 0)
    assert (path.dxf.char_height, path.dxf.rotation, path.dxf.attachment_point) == (2.5, 90, 5)
    assert T("formatka.wstawiono_ramke") % ("A4", 100, 50, "") in shown
    assert T("formatka.biezacy_plik") % "C:\\Projekty\\dom.dwg" in shown


@pytest.mark.parametrize(
    "answer, key, far_corner",
    [
        (" a4l ", "A4L", (-267, 200)),
        ("A3", "A3", (-390, 287)),
        ("a2", "A2", (-564, 410)),
        ("A1", "A1", (-811, 584)),
        ("a0", "A0", (-1159, 831)),
        ("A5", "A4", (-180, 287)),
        (ESC, "A4", (-180, 287)),
    ],
)
def test_each_format_has_one_definition(layout, answer, key, far_corner):
    for _ in range(2):
        shown = layout.run("QORV_FORMATKA", answer, ENTER)

    (name,) = layout.blocks()
    assert name == f"QORV_FORMATKA_{key}_w2" and len(layout.document.blocks[name]) == 9
    assert layout.document.blocks[name][8][3][:2] == far_corner
    assert [reference.dxf.insert for reference in layout.paper.query("INSERT")] == [(0, 0, 0)] * 2
    assert (T("formatka.ostrz_a4l") in shown) == (key == "A4L")
    assert T("formatka.wazne_papier") % (T("formatka.a4_poziom") if key == "A4L" else key) in shown


def test_only_a4_can_be_turned(layout, windows):
    @windows.next
    def user(window):
        window.press("pozioma")
        window.press("A3")
        assert [button["state"] for button in window.widgets(tkinter.Radiobutton)[-2:]] == ["disabled"] * 2
        window.press("Wstaw")

    layout.run("QORV_FORMATKA", ENTER)
    windows.submit("Wstaw", press=["A2", "A4", "pozioma"])
    assert layout.run("QORV_FORMATKA", ESC).endswith(T("formatka.anulowano"))
    windows.submit("Anuluj")
    assert layout.run("QORV_FORMATKA") == T("formatka.anulowano")
    assert layout.blocks() == ["QORV_FORMATKA_A3_w2", "QORV_FORMATKA_A4L_w2"]
    assert len(layout.paper.query("INSERT")) == 1


@pytest.mark.parametrize(
    "call, skip, key, definitions, placed",
    [
        ("appendQxDbEntity", 8, "blad_def_bloku", 0, 0),
        ("getBlockTable", 2, "blad_block_table", 1, 0),
        ("getAt", 1, "blad_open_arkusz", 1, 0),
        ("appendQxDbEntity", 9, "blad_wstaw_blok", 1, 0),
        ("getBlockTable", 3, "blad_block_table_pole", 1, 1),
        ("getAt", 2, "blad_open_arkusz_pole", 1, 1),
        ("appendQxDbEntity", 10, "blad_wstaw_pole", 1, 1),
    ],
)
def test_a_refusal_is_named_and_leaves_no_half_block(layout, call, skip, key, definitions, placed):
    layout.refuse(call, skip)
    shown = layout.run("QORV_FORMATKA", *["A3", ENTER][: 1 + definitions])
    assert T(f"formatka.{key}") in shown and T("formatka.wstawiono_pole") not in shown
    assert (len(layout.blocks()), len(layout.paper.query("INSERT MTEXT"))) == (definitions, placed)
    assert shown.endswith(T("formatka.brak_tabliczki")) == bool(placed)
