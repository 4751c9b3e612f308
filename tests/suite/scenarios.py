"""The main paths of every command, as test_soundness.py disturbs them.

A scenario's `claims` map each line that announces a result to a predicate that looks for that result. The predicate
gets the host and the groups of the line's pattern. An answer or a field that takes a number is written as a number.
"""

import winreg
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

import ezdxf
from ezdxf.bbox import extents
from ezdxf.math import BoundingBox

import qorv_cui_core
from qorv_akustyka_dane import MATERIALY
from support.host import ENTER, pick
from support.land_register import collection, parcel, point
from support.menus import PROFILES, damage, profile_file, set_value, write_menu
from support.program import EXAMPLES
from support.roofs import L_SHAPE, RECTANGLE, rectangle

IMAGE = EXAMPLES / "site_map.png"
ALWAYS = r"\A"  # a claim that holds whatever the command says


@dataclass(frozen=True)
class Dialog:
    button: str
    fields: dict = field(default_factory=dict)  # by label, or by position among the entries
    press: tuple = ()  # buttons to press first
    file: str | Path = ""  # the answer of a file dialog
    flat_buttons: bool = False  # labels that take a click


@dataclass(frozen=True)
class Scenario:
    command: str
    path: str
    answers: list  # "{name}" stands for a pick that the set-up gives
    claims: dict
    setup: Callable = lambda host: None
    dialog: Dialog | None = None
    untyped: bool = False
    guarded: bool = True  # False for the commands that have no general handler

    def __str__(self):
        return f"{self.command}-{self.path}"


# Set-ups


def outline(corners):
    def setup(host):
        host.document.header["$INSUNITS"] = 6
        return {"outline": pick(host.model.add_lwpolyline(corners, close=True))}

    return setup


def old_style_outline(host):
    return {"outline": pick(host.model.add_polyline2d(RECTANGLE, close=True))}


def rooms_and_a_line(host):
    room = host.model.add_lwpolyline(rectangle(400, 300), close=True)
    return {"objects": pick(room, host.model.add_circle((900, 0), 100), host.model.add_line((0, 0), (5, 5)))}


def curves(host):
    host.reload("qorv_pomiar_impl")  # it remembers the last run's style
    model = host.model
    line, polyline = model.add_line((0, 0), (3, 4)), model.add_lwpolyline([(0, 0), (10, 0), (10, 10)])
    spline = model.add_open_spline([(-1, 1), (0, -1), (1, 1)], degree=2)
    return {"curves": pick(line, polyline, model.add_arc((0, 0), 10, 0, 90), model.add_circle((1, 2), 5), spline)}


def stale_results(host):
    """An area label, its table and a length label, whose circle has since grown."""
    circle = host.model.add_circle((0, 0), 100)
    host.run("QORV_POLA", "o", pick(circle), "0,-200")
    host.run("QORV_POMIAR", "b", "w", pick(circle))
    circle.dxf.radius = 200


def stale_levels(host):
    """Two levels, whose base has since been lowered by half a metre."""
    host.run("QORV_RZEDNE", ENTER, ENTER, "20", ENTER, "0,100", "10,350", "20,200", ENTER)
    host.model[0].dxf.insert = (0, 50)


def on_a_sheet(host):
    host.document.header["$TILEMODE"] = 0


def title_block_and_logo(host):
    on_a_sheet(host)
    host.run("QORV_TABELKA", *[ENTER] * 18, "400,10")
    logo = pick(host.paper.add_line((0, 0), (40, 10)), host.paper.add_circle((20, 5), 5))
    return {"block": pick(host.paper.query("INSERT").first), "logo": logo}


def logo_drawing(host):
    on_a_sheet(host)
    logo = ezdxf.new()
    logo.modelspace().add_line((0, 0), (100, 50))
    logo.saveas("logo.dwg")


def slope_edges(host):
    upper, lower = host.model.add_arc((0, 0), 10, 0, 90), host.model.add_lwpolyline([(20, 0), (20, 20), (0, 20)])
    return {"upper": pick(upper), "lower": pick(lower)}


def three_layers(host):
    for name in "okno", "sciana", "A-sciana":
        host.document.layers.add(name)


def damaged_menu(host):
    path = write_menu(profile_file())
    qorv_cui_core.zapewnij_baseline(path)
    damage(path)
    set_value(r"Geodeta\General Configuration", "MenuFile", "qorv.cuix")


def small_register(host):
    Path("dane.gml").write_text(collection(parcel(), parcel(number="2"), point("210 95")))


# What is really there


def shown(host):
    return host.session.console.output.getvalue()


def queued(host):
    return "".join(host.session.queued)


def references(space, prefix):
    return [reference for reference in space.query("INSERT") if reference.dxf.name.startswith(prefix)]


def block_sizes(space, prefix):
    return [len(reference.block()) for reference in references(space, prefix)]


def count(host, query):
    return len(host.model.query(query))


def texts(host):
    return [text.dxf.text for text in host.model.query("TEXT")]


def levels(host):
    return [marker.block().query("TEXT").first.dxf.text for marker in references(host.model, "QORV_POZIOM_")]


def roof_lines(host):
    """Those that are neither eaves nor the two of each slope arrow."""
    return count(host, 'LINE[layer!="DACH-OKAP"]') - 2 * count(host, "SOLID")


def has_table(host, title):
    return any(found.startswith(title) for found, _ in host.tables())


def recomputed(host):
    cells = [cell for _, columns in host.tables() for column in columns for cell in column]
    return ("1: 12,57 m²" in texts(host)) + ("12,57" in cells) + any("1256.637" in text for text in texts(host))


def title_block_fields(host):
    """How many each title block has, and how many its definition."""
    return [(len(each.attribs), len(each.block().query("ATTDEF"))) for each in references(host.paper, "QORV_TABELKA")]


def in_the_logo_cell(host):
    cell = BoundingBox([(221.5, 62, 0), (263.5, 72, 0)])
    return sum(cell.contains(extents([entity])) for entity in host.paper.query("LINE CIRCLE"))


def registered_menu():
    with winreg.OpenKey(winreg.HKEY_CURRENT_USER, rf"{PROFILES}\Geodeta\General Configuration") as key:
        return winreg.QueryValueEx(key, "MenuFile")[0]


# Claims that several scenarios share

ALL_PASS = {r"(\d+)/\1 PASS": lambda host, _: "[FAIL]" not in shown(host)}
STAIR = {r"Gotowe: .* Elementow: (\d+)\.": lambda host, n: block_sizes(host.model, "QORV_") == [n]}
ROOF_LINES = {r"Narysowano dach \w+: (?:linii|kalenic|naroży) (\d+)": lambda host, n: roof_lines(host) >= n}
ROOF_ARROWS = {r"Narysowano dach \w+: strzałek (\d+)": lambda host, n: count(host, "SOLID") == n}
ARROW = {r"Wstawiono strzałkę .* blok (\S+),": lambda host, name: block_sizes(host.model, name) == [6]}
LOOSE_ENTITIES = {r"Narysowano .* elementów: (\d+)": lambda host, n: len(host.model) == n > 0}
TICKS = {r"narysowanych kresek: (\d+)": lambda host, n: count(host, 'LINE[layer=="QORV_SKARPA"]') == n}
REPORT = {r"Tabela wstawiona \((\d+) wierszy": lambda host, n: count(host, "TEXT") == n > 0}
BAR = {r"Wstawiona jako blok \(Model\)": lambda host: any(block_sizes(host.model, "QORV_PODZIALKA"))}
LEVELS = {
    r"wstawiono (\S+) \(": lambda host, value: value in levels(host),
    r"gotowe, znakow: (\d+)": lambda host, n: len(levels(host)) == n,
}
BASE = {r"postawiono marker bazy": lambda host: any(block_sizes(host.model, "QORV_RZEDNE_BAZA"))}
NEW_LEVELS = {
    r"wstawiono (\d+) z ": lambda host, n: sum(value in ("+3,000", "+1,500", "#") for value in levels(host)) == n,
    ALWAYS: lambda host: len(levels(host)) + shown(host).count("nie udalo sie przywrocic") == 2,
}
BOUNDARY = {
    r"\(tabela: tak": lambda host: has_table(host, "OPIS GRANICY"),
    r"etykiety bokow: (\d+)": lambda host, n: sum(text.startswith("d=") for text in texts(host)) == n,
    r"Pole: ([\d,]+) m2": lambda host, area: area == "96,00",
}
AREAS = {
    r"opisy: (\d+),": lambda host, n: count(host, "TEXT") == n,
    r"tabela: tak": lambda host: has_table(host, "ZESTAWIENIE PÓL"),
    r"okręgami: (\d+)": lambda host, n: count(host, "CIRCLE") == 1 + n,
    r"suma pól: (\S+) m²": lambda host, total: total == "15,14" or "pominiętych obiektów (2)" in shown(host),
}
LENGTHS = {r"Opisane (?:obiekty|odcinki): (\d+)": lambda host, n: count(host, "TEXT") == n}
REFRESHED = {r"(\d+) PRZELICZONYCH": lambda host, n: recomputed(host) >= n}
FRAME = {
    r"Wstawiono ramkę (\w+)": lambda host, size: block_sizes(host.paper, f"QORV_FORMATKA_{size}") == [9],
    r"wstawiono pole ze ścieżką": lambda host: len(host.paper.query("MTEXT")) == 1,
}
TITLE_BLOCK = {r"Wstawiono tabliczke": lambda host: title_block_fields(host) == [(18, 18)]}
NO_PLACEHOLDER = {
    r"usuniety": lambda host: not host.document.blocks["QORV_TABELKA"].query('TEXT[text=="[ logo ]"]')
}
LOGO = {r"Wstawiono logo: (\d+) ": lambda host, n: in_the_logo_cell(host) == n}
REGISTER = {
    r"Zaimportowano: (\d+) konturow, (\d+) punktow": lambda host, *counts: (
        (count(host, "LWPOLYLINE"), count(host, "POINT")) == counts
    )
}
MENU = {
    r"przywrocono": lambda host: qorv_cui_core.zdrowy(profile_file()),
    r"MenuFile -> (\S+)": lambda host, path: registered_menu() == path,
    r"wyslano LISP": lambda host: len(host.session.queued) >= shown(host).count("wyslano LISP"),
}


def renamed(mark):
    return {r"Przemianowano warstw: (\d+)": lambda host, n: sum(map(mark, host.document.layers)) == n}


PLAN_FORM = {"Szerokość": 120, "Liczba stopni": 6, "Głębokość": 28, "Liczba zab": 3, "Wys.": 100, "Kąt": 0}
ARC_FORM = {"Promień": 100, "Szerokość": 120, "Kąt pocz": 0, "Kąt całk": 90, "Liczba stopni": 4}
SECTION_FORM = {"Liczba stopni": 0, "Głębokość": 28, "Wysokość": 70, "Grubość": 15, "Wys. bal": 0}
RAMP_FORM = {"Wysokość": 50, "Długość": 1000, "Szerokość": 120}
BAR_FORM = {"Cała": 10, "Skala": 100, "Liczba": 2}
SUN_FORM = {"Szerokość": 50, "Miesiąc": 6, "Dzień": 21, "Promień": 500}
ROOM_FORM = {"Kubatura": 200, "Pow. podłogi": 60, "Powierzchnie": next(iter(MATERIALY)), 5: 120, -1: 10}
NUMBER_FORM = {"Przedrostek": "P", "Numer kolejny": 7, "Zer": 3}

SCENARIOS = [
    # Stairs
    Scenario("QORV_SCHODY", "prompts", ["r", "0,0", "100,0", "w", 120, 8, 28, "g"], STAIR),
    Scenario("QORV_SCHODY", "window", ["0,0", "100,0"], STAIR,
             dialog=Dialog("Rysuj", {"Typ": "Zabiegowe (winder)", **PLAN_FORM})),
    Scenario("QORV_SCHODY_RZUT", "prompts", ["0,0", ENTER, 30, "d", 120, 6, 28, "d"], STAIR),
    Scenario("QORV_SCHODY_RZUT", "window", ["0,0", "100,0"], STAIR, dialog=Dialog("Rysuj", PLAN_FORM)),
    Scenario("QORV_SCHODY_LUK", "prompts", ["0,0", 100, 120, 0, 90, 4, "z"], STAIR),
    Scenario("QORV_SCHODY_LUK", "window", ["0,0"], STAIR, dialog=Dialog("Rysuj", ARC_FORM)),
    Scenario("QORV_SCHODY_PRZEKROJ", "prompts", ["0,0", "p", "d", 6, 28, 100, 15, 110], STAIR),
    Scenario("QORV_SCHODY_PRZEKROJ", "window", ["0,0"], STAIR, dialog=Dialog("Rysuj", SECTION_FORM)),
    Scenario("QORV_SCHODY_POCHYLNIA", "prompts", ["0,0", "z", 50, 1000, 120], STAIR),
    Scenario("QORV_SCHODY_POCHYLNIA", "window", ["0,0"], STAIR,
             dialog=Dialog("Rysuj", {"Widok": "Przekroj", **RAMP_FORM})),
    Scenario("QORV_SCHODY_TEST", "plain", [], ALL_PASS),

    # Roofs
    Scenario("QORV_DACH", "hip", ["K", "S", 35, "{outline}"], ROOF_LINES, outline(L_SHAPE)),
    Scenario("QORV_DACH", "gable", ["D", "P", 75, "{outline}"], ROOF_LINES, outline(RECTANGLE)),
    Scenario("QORV_DACH", "tent", ["N", "S", 35, "{outline}"], ROOF_LINES, outline(rectangle(8, 8))),
    Scenario("QORV_DACH", "shed", ["Pu", "P", 20, "{outline}", "6,-1"], ROOF_ARROWS, outline(RECTANGLE)),
    Scenario("QORV_DACH", "flat", ["Pl", "P", 2, "{outline}", "3,4"], ROOF_ARROWS, outline(RECTANGLE)),
    Scenario("QORV_DACH", "untyped", ["K", "S", 35, "{outline}"], ROOF_LINES, outline(RECTANGLE), untyped=True),
    Scenario("QORV_DACH", "window", ["{outline}"], ROOF_LINES, outline(RECTANGLE),
             Dialog("Dalej", {"Wartość": 35, "Okap": 50})),
    Scenario("QORV_DACH_TEST", "plain", [], ALL_PASS),

    # Takeoff, and the refresh of its results
    Scenario("QORV_POLA", "objects", ["o", "{objects}", "0,-100"], AREAS, rooms_and_a_line),
    Scenario("QORV_POLA", "untyped", ["o", "{objects}", "0,-100"], AREAS, rooms_and_a_line, untyped=True),
    Scenario("QORV_POLA", "rooms", ["p", "1,2.25", "3,4.25", ENTER],
             {r"Wskazane pomieszczenia: (\d+)": lambda host, n: queued(host).count(".25 0.0)") == n}),
    Scenario("QORV_POLA", "window", ["{objects}", "0,-100"],
             {**AREAS, r"Zapisano przedmiar: (\S+)": lambda host, path: "SUMA" in Path(path).read_text()},
             rooms_and_a_line, Dialog("Dalej", press=("Przedmiar",), file="home/pola.csv")),
    Scenario("QORV_POMIAR", "sides", ["b", "w", "{curves}"], LENGTHS, curves),
    Scenario("QORV_POMIAR", "untyped", ["b", "w", "{curves}"], LENGTHS, curves, untyped=True),
    Scenario("QORV_POMIAR", "distances", ["o", "p", "0,0", "3,4", "1,1", "1,9", ENTER],
             {**LENGTHS, r"Odległość: (\S+)": lambda host, length: length in texts(host)}, curves),
    Scenario("QORV_POMIAR", "window", ["{curves}"], LENGTHS, curves, Dialog("Dalej", {"Wysokość": 2.5})),
    Scenario("QORV_ODSWIEZ", "typed", [], REFRESHED, stale_results),
    Scenario("QORV_ODSWIEZ", "untyped", [], REFRESHED, stale_results, untyped=True),
    Scenario("QORV_ODSWIEZ_AUTO", "typed", [], {ALWAYS: lambda host: shown(host) == "" and len(host.model) == 4},
             stale_results),

    # Sheets
    Scenario("QORV_FORMATKA", "prompts", ["A3", "415,5"], FRAME, on_a_sheet),
    Scenario("QORV_FORMATKA", "window", [ENTER], FRAME, on_a_sheet, Dialog("Wstaw", press=("A2",))),
    Scenario("QORV_FORMATKA", "from-the-model", [], {r"\[kolejka]": lambda host: "TILEMODE 0" in queued(host)},
             dialog=Dialog("Przełącz")),
    Scenario("QORV_TABELKA", "prompts", [*["tekst"] * 18, "415,5"], TITLE_BLOCK, on_a_sheet),
    Scenario("QORV_TABELKA", "image-logo", ["415,5"],
             TITLE_BLOCK | NO_PLACEHOLDER | {r"wyslij plik obrazu": lambda host: "IMAGEATTACH" in queued(host)},
             on_a_sheet, Dialog("Dalej", NUMBER_FORM, ("Przeglądaj",), IMAGE)),
    Scenario("QORV_TABELKA", "drawing-logo", ["415,5"], {r"\(odroczone\)": lambda host: "-INSERT" in queued(host)},
             logo_drawing, Dialog("Dalej", press=("Przeglądaj",), file="logo.dwg")),
    Scenario("QORV_TABELKA_LOGO", "entities", ["{block}", "{logo}"], LOGO | NO_PLACEHOLDER, title_block_and_logo),

    # Symbols
    Scenario("QORV_PN", "prompts", ["k", 100, "0,0"], ARROW),
    Scenario("QORV_PN", "window", ["0,0"], ARROW, dialog=Dialog("Wstaw", {"Wysokość": 100})),
    Scenario("QORV_STRZALKA_GALERIA", "prompts", ["0,0", 100], LOOSE_ENTITIES),
    Scenario("QORV_PN_TEST", "plain", [], ALL_PASS),
    Scenario("QORV_RZEDNE", "measured", ["Przekroj", "Auto", 20, "M", "0,100", "10,103", "20,99", ENTER],
             LEVELS | BASE),
    Scenario("QORV_RZEDNE", "by-hand", ["Okrag", "Reczny", 2.5, "0,0", 1.25, ENTER], LEVELS),
    Scenario("QORV_RZEDNE", "untyped", ["Rzut", "Auto", 20, "C", "30,75", ENTER],
             {r"wstawiono (\S+) \(": lambda host, value: value in levels(host)}, stale_levels, untyped=True),
    Scenario("QORV_RZEDNE", "window", ["0,0", "10,100", ENTER], LEVELS | BASE,
             dialog=Dialog("Dalej", {"Wysokość": 2.5})),
    Scenario("QORV_RZEDNE_AKTUALIZUJ", "typed", [], NEW_LEVELS, stale_levels),
    Scenario("QORV_RZEDNE_AKTUALIZUJ", "untyped", [], NEW_LEVELS, stale_levels, untyped=True),
    Scenario("QORV_RZEDNE_TEST", "plain", [], ALL_PASS),
    Scenario("QORV_PODZIALKA", "prompts", [10, "m", 100, 2, "0,0"], BAR),
    Scenario("QORV_PODZIALKA", "window", ["0,0"], BAR, dialog=Dialog("Wstaw", BAR_FORM)),
    Scenario("QORV_PODZIALKA_TEST", "plain", [], ALL_PASS),
    Scenario("QORV_GRANICA", "typed", ["{outline}", "40,30"], BOUNDARY, outline(RECTANGLE)),
    Scenario("QORV_GRANICA", "untyped", ["{outline}", "40,30"], BOUNDARY, outline(RECTANGLE), untyped=True),
    Scenario("QORV_GRANICA", "com", ["{outline}", "40,30"], BOUNDARY, old_style_outline, untyped=True),
    Scenario("QORV_GRANICA", "window", ["{outline}", "40,30", "40,0"],
             {**BOUNDARY, r"wykaz wspolrzednych: tak": lambda host: has_table(host, "WYKAZ")},
             outline(RECTANGLE), Dialog("Dalej")),
    Scenario("QORV_RZUT", "prompts", ["3", 2.5, "0,0"],
             {r"Wstawiono symbol": lambda host: block_sizes(host.model, "QORV_RZUT_") == [6]}),

    # Geodata
    Scenario("QORV_GEORASTER", "window", ["1,2"],
             {r"Osadzono raster": lambda host: [image.image_def.is_alive for image in host.model] == [True]},
             dialog=Dialog("Wykonaj", press=("Wybierz plik",), file=IMAGE, flat_buttons=True),
             guarded=False),
    Scenario("QORV_GML", "prompts", ["dane.gml", ENTER], REGISTER, small_register, guarded=False),
    Scenario("QORV_GML", "window", ["N"], REGISTER, small_register, Dialog("", file="dane.gml"), guarded=False),

    # Terrain and analysis
    Scenario("QORV_SKARPA", "typed", ["{upper}", "{lower}", 2], TICKS, slope_edges),
    Scenario("QORV_SKARPA", "untyped", ["{upper}", "{lower}", 2], TICKS, slope_edges, untyped=True),
    Scenario("QORV_SKARPA_TEST", "plain", [], {r"Narysowano (\d+) elem": lambda host, n: len(host.model) == n}),
    Scenario("QORV_SLONCE", "prompts", [50, 6, 21, 500, "0,0"], LOOSE_ENTITIES),
    Scenario("QORV_SLONCE", "window", ["0,0"], LOOSE_ENTITIES, dialog=Dialog("Dalej", SUN_FORM)),
    Scenario("QORV_AKUSTYKA", "prompts", [1, 200, 1, 120, ENTER, "0,0"], REPORT),
    Scenario("QORV_AKUSTYKA", "window", ["0,0"], REPORT, dialog=Dialog("Policz", ROOM_FORM)),
    Scenario("QORV_AKUSTYKA_TEST", "plain", [], {r" OK / 0 FAIL": lambda host: shown(host).count("FAIL") == 1}),

    # Layers, the menu and diagnostics
    Scenario("QORV_ZNW", "prefix", ["P", "A-", ENTER, "T"], renamed(lambda layer: layer.dxf.name == "A-okno"),
             three_layers),
    Scenario("QORV_ZNW", "replace", ["Z", "sciana", "mur", "T"], renamed(lambda layer: "mur" in layer.dxf.name),
             three_layers),
    Scenario("QORV_WSS", "plain", [], {r"utworzono (\d+)": lambda host, n: len(host.document.layers) == 2 + n}),
    Scenario("QORV_WSF", "plain", [], {r"utworzono (\d+)": lambda host, n: len(host.document.layers) == 2 + n}),
    Scenario("QORV_CUI", "plain", [], MENU, damaged_menu),
    Scenario("QORV_CUI", "window", [], MENU, damaged_menu, Dialog("Odzyskaj")),
    Scenario("QORV_DIAG", "plain", [], {r"QORV-DIAG-VERDICT": lambda host: "python.exe" in shown(host)},
             guarded=False),
    Scenario("QORV_DEBUG", "plain", [], {r"debug: WLACZONY": lambda host: host.session.debug}),
]
