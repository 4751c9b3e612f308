import re
import sys
import tkinter

import pytest

import qorv_schody_core
import qorv_tabela_core
from pyvomt.pyqxrx import QxEdJig, qxdbWorkingDatabase
from qorv_teksty import T
from support.host import ENTER, ESC
from support.stairs import DEFAULT_RUNS, ENTRY, RAILING, Stair, xy

PLAN, ARC, SECTION, RAMP = DEFAULT_RUNS
CANCELLED = "\nAnulowano."
NOT_INSERTED = "\n[BLAD] nie udalo sie wstawic bloku."
each_routine = pytest.mark.parametrize("run", DEFAULT_RUNS, ids=lambda run: run[0])


def install(host, market):
    import qorv_rynek

    qorv_rynek.ustaw_rynek(market)
    return host.reload("qorv_schody_impl")


@pytest.mark.parametrize("market, complies", [("PL", True), ("RO", True), ("DE", False)])
def test_the_market_decides_the_rules_but_not_the_self_test(host, market, complies):
    install(host, market)
    assert host.run("QORV_SCHODY_TEST") == "\n=== QORV_SCHODY SELF-TEST: 50/50 PASS ==="
    assert host.session.events == []
    verdict = "Zgodne z norma." if complies else "UWAGA: 1 parametr(ow) poza norma."
    assert host.run(*RAMP).endswith(f"\n  => {verdict}")
    assert host.run(*PLAN).endswith(T("schody.disclaimer")) == (market != "PL")


@pytest.mark.parametrize("missing", ["qorv_schody_dane_RO", "qorv_boot"])
def test_a_market_that_cannot_be_had_leaves_the_polish_rules(host, missing):
    install(host, "RO")
    host.remove(missing)
    assert host.reload("qorv_schody_impl")._dane.RYNEK == "PL"


def test_the_self_test_names_failed_cases(host, monkeypatch):
    monkeypatch.setitem(sys.modules["qorv_schody_impl"]._dane.POCHYLNIA, "szer_min", 100.0)
    assert host.run("QORV_STAIRS_TEST").endswith("49/50 PASS ===\n  [FAIL] pochylnia szer 100 -> blad")
    monkeypatch.setattr(qorv_schody_core, "ocena_normy", lambda *_: [])
    assert host.run("QORV_STAIRS_TEST").startswith("\n[QORV_SCHODY_TEST BLAD] KeyError")


@pytest.mark.parametrize(
    "answers, heading",
    [([ENTER, "R", "x"], "prosty"), (["l", "Łuk"], "bieg lukowy"), (["p", "Przekrój"], "przekroj")]
    + [(["O", "pOchylnia"], "pochylnia")],
)
def test_the_variant_question_understands_its_own_words(host, answers, heading):
    for answer in answers:
        shown = host.run("QORV_SCHODY", answer, ESC)
        assert f"=== QORV SCHODY — {heading}" in shown
        assert ("(nieznana opcja — uzyto rzut)" in shown) == (answer == "x")
    assert host.run("QORV_STAIRS", ESC).endswith("<R>: <Esc>" + CANCELLED)


def test_unreadable_numbers_give_the_default(host):
    shown = host.run("QORV_SCHODY_LUK", "0,0", " 50,5 ", "1,000.5", "nan", "1e999", "2,5", ENTER)
    assert re.findall(r"\n  \(niepoprawna liczba — uzyto (\d+)\)", shown) == ["120", "0", "90", "12"]
    assert "luk 12-stopniowy, kat 90 st, R 50.5..170.5 cm" in shown


def test_a_figure_beyond_the_range_of_numbers_draws_nothing(host):
    def arc(width):
        return host.run("QORV_SCHODY_LUK", "0,0", ENTER, width, *[ENTER] * 4)

    assert arc("1e308").endswith("\n[QORV_SCHODY_LUK BLAD] ValueError: rysunek poza zakresem liczb")
    assert len(host.model) == 0
    assert "Gotowe: luk 12-stopniowy" in arc("1e307") and len(host.model) == 2


def test_absurd_sizes_end_at_once(host):
    assert "Gotowe" in host.run("QORV_SCHODY_RZUT", "0,0", "1e-7,0", "1e20", *[ENTER] * 5)
    assert "MemoryError" in host.run("QORV_SCHODY_RZUT", "0,0", "1,0", ENTER, ENTER, "1e9")
    assert "MemoryError" in host.run("QORV_RAMP", "0,0", ENTER, ENTER, "1e30", ENTER)
    assert host.run("QORV_RAMP", "0,0", ENTER, ENTER, "0.99", ENTER).endswith("dlugosc pochylni musi byc > 0.")
    assert len(host.model) == 2


@each_routine
def test_escape_draws_nothing_and_is_silent_at_the_later_prompts(host, run):
    command, *answers = ("QORV_SCHODY_RZUT", "0,0", ESC, *[ENTER] * 6) if run is PLAN else run
    for at in (at for at, answer in enumerate(answers) if answer != ESC):
        announced = at == 0 or (run is PLAN and at <= 3)
        assert host.run(command, *answers[:at], ESC).endswith(CANCELLED if announced else ESC)
    assert len(host.model) == 0


def test_on_a_layout_the_table_stays_with_its_stair(host):
    host.document.header["$TILEMODE"] = 0
    host.run(*DEFAULT_RUNS[0])
    assert (len(host.model), len(host.paper)) == (2, 0)


def test_blocks_take_the_first_free_number_of_their_kind(host):
    host.document.blocks.new("QORV_SCHODY_2")
    for run in DEFAULT_RUNS:
        host.run(*run)
    assert host.blocks()[1:] == ["QORV_SCHODY_1", "QORV_SCHODY_3", "QORV_SCHODY_4", "QORV_POCHYLNIA_1"]


@each_routine
def test_a_refused_reference_is_no_success_but_the_report_follows(host, run):
    host.run(*run)
    host.refuse("appendQxDbEntity", skip=len(Stair(host).block))
    shown = host.run(*run)
    assert "Gotowe" not in shown and "[OK ]" in shown.partition(NOT_INSERTED)[2]


@pytest.mark.parametrize(
    "fault, call, line, kept",
    [
        ("refuse", "getBlockTable", "\n[BLAD] brak block table" + NOT_INSERTED, False),
        ("refuse", "add", NOT_INSERTED, False),
        ("refuse", "appendQxDbEntity", NOT_INSERTED, False),
        ("refuse", "rysuj_tabele", "\n[UWAGA] nie udalo sie narysowac tabeli zgodnosci.\nGotowe", True),
        ("fail", "setRotation", "Elementow: 23.", True),
        ("fail", "setColorIndex", "Elementow: 23.", True),
        ("fail", "QxDbText", "\n[QORV_SCHODY_PRZEKROJ BLAD] HostError: awaria", True),
    ],
)
def test_what_the_host_will_not_do(host, fault, call, line, kept):
    getattr(host, fault)(call)
    assert line in host.run(*SECTION)
    assert host.blocks() == (["QORV_SCHODY_1"] if kept else [])


@each_routine
def test_an_error_among_the_entities_leaves_them_in_an_unreferenced_definition(host, run):
    def references():  # a table is an anonymous block
        return [insert.dxf.name for insert in host.model.query("INSERT") if not insert.dxf.name.startswith("*")]

    host.fail("appendQxDbEntity", skip=3, times=1)
    assert "BLAD] HostError: awaria" in host.run(*run)
    (definition,) = host.blocks()
    assert definition.endswith("_1") and len(host.document.blocks[definition]) == 3
    assert references() == []
    host.run(*run)
    assert host.blocks() == [definition, definition.replace("_1", "_2")]
    assert references() == [definition.replace("_1", "_2")]


def test_the_table_and_the_report_show_every_kind_of_row(host, monkeypatch):
    rows = [
        ("A", True, "x", "§1", "unused"),
        ("Bardzo długa etykieta", False, "y" * 57, "§2", "zmień"),
        ("Ć", "uwaga", "z", None, "unused"),
        ("D", 0, "v", "§4"),
        ("E", False, "w", "§5", None),
    ]
    requests = []
    monkeypatch.setattr(qorv_schody_core, "ocena_normy", lambda *_: rows)
    monkeypatch.setattr(qorv_tabela_core, "rysuj_tabele", lambda *table, **looks: requests.append((*table, looks)) or 1)
    shown = host.run(*PLAN)

    ((_, _, title, columns, height, looks),) = requests
    category = "Jednorodzinny / zagrodowy / rekreacja"
    assert title == f"ZESTAWIENIE SCHODY  —  {category}   (Typ biegu: pojedynczy     Stopni: 12)"
    assert list(zip(*columns)) == [
        ("Kontrola", "Wynik", "§", "Status"),
        ("A", "x", "§1", "OK"),
        ("Bardzo długa etykieta", "y" * 57, "§2", "NIE"),
        ("  -> popraw", "zmień", "", ""),
        ("Ć", "z", "", "UWAGA"),
        ("D", "v", "§4", "—"),
        ("E", "w", "§5", "NIE"),
        ("WYNIK", "UWAGA — 2 poza norma", "", "!!"),
    ]
    red, amber = (200, 0, 0), (230, 150, 0)
    assert [colour and colour.rgb for colour in looks["kolory"]] == [None, red, red, amber, None, red, red]
    assert (height, looks["max_znaki"]) == (pytest.approx(12.6), [None, 31, None, None])
    assert shown.splitlines()[-8:] == [
        f"--- {T('schody.raport_naglowek') % category} ---",
        "  [OK ] A                x  (§1)",
        f"  [!! ] Bardzo długa etykieta {'y' * 57}  (§2)",
        "         " + T("schody.raport_popraw") % "zmień",
        "  [ i ] Ć                z  ()",
        "  [ i ] D                v  (§4)",
        "  [!! ] E                w  (§5)",
        "  " + T("schody.raport_uwaga") % 2,
    ]


def test_the_selector_switches_forms_and_forgets_what_was_typed(host, windows):
    @windows.next
    def user(window):
        window.fill("Szerokość", "77")
        for name, rows in ("Przekrój (profil z boku)", 10), ("Rzut (prosty bieg)", 12), ("Łuk (bieg łukowy)", 8):
            window.fill("Wariant", name)
            assert len(window.widgets(tkinter.Entry)) == 1 + rows
        assert [window.field(label).get() for label in ("Szerokość", "Liczba stopni")] == ["120", "8"]
        window.fill("Liczba stopni", "0")
        window.fill("Promień", "1e999")
        window.fill("Kierunek", "Zgodnie z zegarem")
        window.press("Rysuj >")

    assert "luk 12-stopniowy, kat 90 st, R 100..220 cm" in host.run("QORV_SCHODY", "0,0")
    assert Stair(host).lines(ENTRY)[0][0] == (0, -160)
    windows.submit("Anuluj")
    assert host.run("QORV_SCHODY_LUK") == CANCELLED


def test_the_plan_form(host, windows):
    fields = {"Typ": "Zabiegowe (winder)", "Kategoria": "Opieki zdrowotnej", "Liczba stopni": "24.9", "Wys.": "360"}
    fields |= {"Liczba zab": "2", "Głębokość": "30,5", "Numeracja": "Nie", "Tabela": "Nie", "Usytuowanie": "Zewnetrzne"}
    windows.submit("Rysuj", fields)
    shown = host.run("QORV_SCHODY_RZUT", "0,0", "5,0")
    assert list(Stair(host).texts()) == ["24 x 30.5 x 15"] and host.tables() == []
    assert "(min 25) -> OK" in shown and "Opieki zdrowotnej" in shown and "[!! ] Stopni (zewn.)   11" in shown


def test_the_section_form_leaves_steps_and_railing_to_the_rules(host, windows):
    windows.submit("Rysuj")
    assert "(auto-dobor wg WT: 17 stopni, h=17.65 cm, s=28 cm)\nGotowe" in host.run("QORV_SCHODY_PRZEKROJ", "0,0")

    windows.submit("Rysuj", {"Kategoria": "Opieki zdrowotnej", "Liczba": " AUTO ", "Głębokość": "22"})
    shown = host.run("QORV_SCHODY_PRZEKROJ", "0,0")
    assert "podana glebokosc 22 cm zostala skorygowana przez auto-dobor do 30 cm (ponizej praktycznego" in shown
    assert Stair(host).lines(RAILING)[1] == ((0, 0), (0, 110))

    windows.submit("Rysuj", {"Liczba": "0.0", "Bieg": "Lewo", "Wys. bal": "95"})
    assert "przekroj 15-stopniowy" in host.run("QORV_SCHODY_PRZEKROJ", "0,0")
    assert Stair(host).lines(RAILING)[2] == ((-420, 300), (-420, 395))


def test_the_footprint_follows_the_cursor(host, windows, monkeypatch):
    previews = []
    monkeypatch.setattr(QxEdJig, "_show", lambda _, entity: previews.append([xy(point) for point in entity.data]))
    windows.submit("Rysuj", {"Szerokość": "2", "Liczba stopni": "2", "Głębokość": "5"})
    shown = host.run("QORV_SCHODY_RZUT", "0,0", "5,0; 5,0,9; -5,0; 0,0; 0,5; 0,-5")
    assert [corners[2] for corners in previews] == [(10, 2), (-10, 2), (10, 2), (-2, 10), (2, -10)]
    assert Stair(host).outlines() == previews[-1:] and "[podglad footprintu, F8=Ortho]" in shown


def test_the_direction_when_the_jig_gives_none(host, windows):
    def run(*answers):
        windows.submit("Rysuj", {"Kąt": "90"})
        return host.run("QORV_SCHODY_RZUT", "0,0", *answers)

    assert run(ENTER).endswith(CANCELLED) and run(ESC).endswith(CANCELLED) and len(host.model) == 0
    run("0,0")
    assert Stair(host).outlines()[0][1] == (0, 336)
    host.refuse("acquirePoint")
    assert "(Enter = kąt z okna):" in run(ESC) and Stair(host).outlines()[0][1] == (0, 336)
    host.fail("drag")
    assert "podglad-jig niedostepny (HostError) -> gumka." in run("-1,0")
    assert Stair(host).outlines()[0][1] == (-336, 0)


def test_the_layer_helpers(host):
    stairs, layers = sys.modules["qorv_schody_impl"], host.document.layers
    layers.add("SCHODY-BIEG", color=7)
    stairs._zapewnij_warstwy_schody(qxdbWorkingDatabase())
    line = ("line", (0, 0), (1, 1))
    ops = [line, (*line, "wejscie", 0.5, "przekroj"), (*line, "?"), ("text", (0, 0), "blad", 2.5)]
    assert [layers.get(stairs._warstwa_op(op)).color for op in ops] == [7, 5, 7, 2]

    stairs._otworz_model_space().close()
    host.refuse("add")
    assert stairs._zapewnij_warstwe(qxdbWorkingDatabase(), "NOWA", 1) is False
