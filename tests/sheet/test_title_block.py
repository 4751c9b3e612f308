import winreg

import pytest
from ezdxf import bbox

from support.host import ENTER, ESC

TAGS = (
    "BIURO BIURO_ADRES INWESTOR INWESTOR_ADRES OBIEKT OBIEKT_ADRES NAZWA PROJEKTOWAL PROJEKTOWAL2 PROJEKTOWAL3 "
    "OPRACOWAL SPRAWDZIL NR_RYS DATA SKALA FORMAT ARKUSZ REWIZJA"
).split()
BLANK = [ESC] * len(TAGS)
KEY = r"Software\tarnix\QORV"


def values(host):
    return {attribute.dxf.tag: attribute.dxf.text for attribute in host.paper.query("INSERT").last.attribs}


def stored_number():
    with winreg.OpenKey(winreg.HKEY_CURRENT_USER, KEY) as key:
        return winreg.QueryValueEx(key, "LastDwgNum")[0]


def test_the_title_block_fills_the_corner_of_the_frame(layout):
    answers = [f" pole {number} " for number in range(18)]
    layout.run("QORV_FORMATKA", "A3", "415,5")
    shown = layout.run("QORV_TABELKA", *answers, "415,5")
    layout.reopen()

    frame, title_block = layout.paper.query("INSERT")
    definition = title_block.block()
    assert [len(definition.query(kind)) for kind in ("*", "LINE", "TEXT", "ATTDEF")] == [47, 15, 14, 18]
    outline = bbox.extents(line for line in title_block.virtual_entities() if line.dxftype() == "LINE")
    assert (outline.extmin, outline.extmax) == ((235, 5, 0), (415, 68, 0))
    assert list(frame.virtual_entities())[-1][1][:2] == (415, 5)

    assert list(values(layout).items()) == list(zip(TAGS, answers))
    for attribute, template in zip(title_block.attribs, definition.query("ATTDEF")):
        assert attribute.dxf.insert == template.dxf.insert + (415, 5) and attribute.dxf.height == template.dxf.height
        assert f"\n{template.dxf.prompt}: {attribute.dxf.text}" in shown
    name = title_block.get_attrib("NAZWA").dxf
    assert (name.insert, name.height) == ((237, 24.3, 0), 4)
    assert {text.dxf.style for text in [*definition.query("TEXT ATTDEF"), *title_block.attribs]} == {"QORV_PL"}
    assert layout.document.styles.get("QORV_PL").dxf.font == "Arial.ttf"
    assert shown.endswith("Wstawiono tabliczke (180 x 63 mm) w Arkuszu.\nDwuklik w tabliczke edytuje pola.")


def test_what_the_drawing_already_has_stays_untouched(layout):
    own = layout.document.blocks.new("QORV_TABELKA")
    style = layout.document.styles.add("QORV_PL", font="Calibri.ttf")
    layout.run("QORV_TABELKA", *BLANK, ENTER)
    assert len(own) == 0 and style.dxf.font == "Calibri.ttf"
    assert values(layout) == dict.fromkeys(TAGS, "")


def test_without_its_style_it_uses_the_current_one(layout):
    layout.refuse("getTextStyleTable")
    layout.run("QORV_TABELKA", *BLANK, ENTER)
    assert {attribute.dxf.style for attribute in layout.paper.query("INSERT").first.attribs} == {"Standard"}


@pytest.mark.parametrize(
    "fault, call, skip, line, definitions",
    [
        ("refuse", "qxedGetPoint", 0, "[QORV_TABELKA] Anulowano.", 0),
        ("refuse", "appendQxDbEntity", 46, "[BLAD] nie udalo sie zbudowac definicji bloku", 0),
        ("fail", "QxDbAttributeDefinition", 5, "[QORV_TABELKA BLAD] HostError: awaria", 0),
        ("refuse", "getBlockTable", 2, "[BLAD] brak block table", 1),
        ("refuse", "getAt", 2, "[BLAD] nie moge otworzyc przestrzeni Arkusza", 1),
        ("refuse", "appendQxDbEntity", 47, "[BLAD] nie moge wstawic bloku tabliczki", 1),
        ("refuse", "appendAttribute", 17, "[BLAD] nie moge wstawic bloku tabliczki", 1),
    ],
)
def test_a_failure_leaves_nothing_incomplete(layout, fault, call, skip, line, definitions):
    getattr(layout, fault)(call, skip=skip)
    anchor = [] if call == "qxedGetPoint" else [ENTER]
    assert layout.run("QORV_TABELKA", *BLANK, *anchor).endswith("\n" + line)
    assert len(layout.blocks()) == definitions and not layout.paper.query("INSERT")


def test_the_untouched_window_gives_the_presets_and_stores_no_number(layout, windows):
    windows.submit("Anuluj", {"Numer kolejny": "9"})
    assert layout.run("QORV_TABELKA") == "\n[QORV_TABELKA] Anulowano."
    windows.submit("Dalej")
    layout.run("QORV_TABELKA", ENTER)
    assert values(layout) == dict.fromkeys(TAGS, "") | {"SKALA": "1:100", "ARKUSZ": "1/1", "FORMAT": "A4"}
    with pytest.raises(FileNotFoundError):
        stored_number()


@pytest.mark.parametrize(
    "fields, number, stored",
    [
        ({}, "P-23-ARCH-042", 42),
        ({"Numer kolejny": " 5 ", "Separator": " / ", "Zer": "x"}, "P-23-ARCH / 005", 5),
        ({"Numer kolejny": "-3"}, "P-23-ARCH--03", 41),
        ({"Numer kolejny": "12a"}, "własny", 41),
        ({"Przedrostek": "", "Zer": "-1"}, "-42", 42),
        ({"Zer": "2000000000"}, "P-23-ARCH-042", 42),
    ],
)
def test_the_wizard_continues_from_the_stored_number(layout, windows, fields, number, stored):
    with winreg.CreateKey(winreg.HKEY_CURRENT_USER, KEY) as key:
        winreg.SetValueEx(key, "LastDwgNum", 0, winreg.REG_DWORD, 41)
    windows.submit("Dalej", {"Numer rysunku": "własny", "Format": "A1", "Przedrostek": " P-23-ARCH "} | fields)
    layout.run("QORV_TABELKA", ENTER)
    assert (values(layout)["NR_RYS"], values(layout)["FORMAT"], stored_number()) == (number, "A1", stored)


def test_the_number_is_stored_before_the_anchor_is_asked(layout, windows):
    windows.submit("Dalej", {"Numer kolejny": "7"})
    assert layout.run("QORV_TABELKA", ESC).endswith("Anulowano.")
    assert stored_number() == 7 and "QORV_PL" not in layout.document.styles
