import tkinter

import pytest

import qorv_akustyka_dane as data
from support.host import ENTER, ESC

CEILING, CARPET, CONCRETE = "Sufit akust. welna szkl. 40 mm", "Wykladzina dywanowa (cienka)", "Beton surowy"
BARE_HALL = ["3", "4000", "2", "3000", ENTER]
NO_SURFACES = "\n[Akustyka] Brak powierzchni z materialem — nie ma z czego liczyc."
NO_VOLUME = "\n[Akustyka] Kubatura V musi byc > 0."
NOT_DRAWN = "\n[3/3] Nie udalo sie wstawic tabeli (wynik w konsoli powyzej)."


def report(shown):
    return shown[shown.index("===") : shown.index("\n[2/3] Werdykt policzony.")].splitlines()


def describe_room(windows, fields, surfaces, press=()):
    @windows.next
    def user(window):
        for label, text in fields.items():
            window.fill(label, text)
        cells = window.widgets(tkinter.LabelFrame)[0].winfo_children()
        assert len(cells) == 8 * 3
        for box, entry, (material, area) in zip(cells[::3], cells[1::3], surfaces):
            box.current(box["values"].index(material))
            entry.insert(0, area)
        for caption in *press, "Policz >":
            window.press(caption)


def test_the_report_is_printed_and_drawn(host):
    host.document.header["$TEXTSIZE"] = 5
    shown = host.run("QORV_ACOUSTICS", *BARE_HALL, "10,20,30")

    # At 250 Hz: 0.161 * 4000 / (3000 * 0.02 + 4 * 0.0002 * 4000). The longer time at 125 Hz is not judged.
    assert report(shown) == [
        "=== AKUSTYKA: Sala / hala sportowa ===",
        "V=4000 m3, metoda=sabine, powierzchnia S=3000 m2",
        "Pasmo[Hz]:     125     250     500    1000    2000    4000",
        "RT [s]:      20.38   10.19    5.03    3.26    2.27    1.49",
        "Prog: max T (V<=5000 m3) = 1.50 s (Tabl.2)",
        "Werdykt: NIE SPELNIA  (max RT w pasmach 250-4000 Hz = 10.19)",
    ]
    assert "\n  9. Poczekalnia szpitalna\nNumer typu <1>: 3" in shown and f"\n  10. {CEILING}\n" in shown
    assert "\n[1/3] RT policzone (metoda sabine, S=3000 m2).\n===" in shown
    assert shown.endswith("\n[3/3] Tabela wstawiona (6 wierszy, warstwa 'QORV_AKUSTYKA').")
    drawn = [(e.dxf.text, e.dxf.insert, e.dxf.height, e.dxf.layer) for e in host.model]
    assert drawn == [(line, (10, 20 - 8 * i, 0), 5, "QORV_AKUSTYKA") for i, line in enumerate(report(shown))]
    assert host.session.events == ["QORV_AKUSTYKA"]


def test_bands_without_a_time_and_the_speech_notice(host):
    shown = host.run("QORV_AKUSTYKA", "2.0", "inf", "10", "100", ESC, ESC)
    assert report(shown)[1:] == [
        "V=300 m3, metoda=eyring, powierzchnia S=100 m2",
        "Pasmo[Hz]:     125     250     500    1000    2000    4000",
        "RT [s]:       0.53    0.16       -       -       -       -",
        "Prog: max T = 0.60 s (Tabl.1 🟡 (zalec. 0,5))",
        "Werdykt: SPELNIA  (max RT w pasmach 250-4000 Hz = 0.16)",
        "UWAGA: sala mowna wymaga tez STI>=0.6 — sprawdz osobno (nie liczone tu).",
    ]
    assert shown.endswith("\n[3/3] Tabela pominieta (wynik w konsoli powyzej).") and len(host.model) == 0


def test_wrong_entries_are_dropped(host):
    wrong = ["x", "0", "11", "2", "inf", "2", "-4", "2", ESC, "2", "1 200"]
    shown = host.run("QORV_AKUSTYKA", " 5 ", "250,5", *wrong, "2", "15,5", "2", "4", ENTER, ENTER)
    assert "Zlobek / przedszkole ===\nV=250.5 m3, metoda=sabine, powierzchnia S=19.5 m2" in shown
    assert host.run("QORV_AKUSTYKA", ESC, "0", ESC).endswith(NO_SURFACES)
    assert host.run("QORV_AKUSTYKA", "99", "0", "1", "1", ENTER).endswith(NO_VOLUME)
    assert "[Akustyka BLAD] ValueError" in host.run("QORV_AKUSTYKA", "1", "100", "1", "1e308", "2", "1e308", ENTER)


def test_objects_method_and_air_come_from_the_window(host, windows):
    fields = {"Typ": "Sala / hala sportowa", "Kubatura": "4000", "Publicznosc": "200", "Fotele": "2,5"}
    surfaces = [(CONCRETE, "2000"), ("—", "50"), (CEILING, "inf"), (CARPET, ""), (CONCRETE, " 1000,0 ")]
    for method, press, at_1000_hz in [
        ("Sabine", ["chłonność"], "2.35"),  # 644 / (180 + 92 + 2.2)
        ("Auto", [], "2.21"),  # and 17.6 of air
        ("Eyring", [], "3.17"),  # 644 / (-3000 ln 0.94 + 17.6), without the objects
    ]:
        describe_room(windows, {**fields, "Metoda": method}, surfaces, press)
        assert report(host.run("QORV_AKUSTYKA", ENTER))[3].split()[5] == at_1000_hz


@pytest.mark.parametrize("path", ["window", "command line"])
def test_the_tables_own_lists_reach_the_calculation(host, request, monkeypatch, path):
    import qorv_akustyka_core

    monkeypatch.setitem(data.MATERIALY, CONCRETE, [0.1] * 7)
    monkeypatch.setitem(data.OBIEKTY, "Publicznosc [m2/os]", [0.5] * 7)
    handed, rt60 = [], qorv_akustyka_core.rt60
    monkeypatch.setattr(qorv_akustyka_core, "rt60", lambda V, S, *rest: handed.append(S) or rt60(V, S, *rest))
    if path == "window":
        describe_room(request.getfixturevalue("windows"), {"Publicznosc": "10"}, [(CONCRETE, "100")])
        shown = host.run("QORV_AKUSTYKA", ENTER)
    else:
        shown = host.run("QORV_AKUSTYKA", "1", "300", "2", "100", ENTER, ENTER)
    assert "\n[1/3] RT policzone (metoda sabine, S=100 m2)." in shown
    ((area, coefficients),) = handed[0]
    assert area == 100 and coefficients is data.MATERIALY[CONCRETE]


@pytest.mark.parametrize(
    "floor, verdict, worst",
    [
        ("100", "SPELNIA", "1.25"),
        ("113.6363636364", "SPELNIA", "1.10"),  # short of the limit by 4e-13
        ("113.64", "NIE SPELNIA", "1.10"),
        ("-3", "NIE SPELNIA", "0.62"),
    ],
)
def test_an_office_is_judged_by_its_surfaces_per_floor_area(host, windows, floor, verdict, worst):
    fields = {"Typ": "Biuro open-space", "Pow. podłogi": floor, "Publicznosc": "20"}
    describe_room(windows, fields, [(CEILING, "100"), (CARPET, "100")])
    row, *notice, limit, last = report(host.run("QORV_AKUSTYKA", ENTER))[4:]
    assert row.startswith("A/S(podl.):   0.") and len(row) == 58 and row.split()[3] == worst
    assert len(notice) == (floor == "-3")
    assert limit == "Prog: min A/S = 1.10 (Tabl.3)"
    assert last == f"Werdykt: {verdict}  (min A/S(podloga) w pasmach 500-2000 Hz = {worst})"


def test_a_window_without_a_room(host, windows):
    windows.submit("Anuluj")
    assert host.run("QORV_AKUSTYKA") == "\nAnulowano."
    windows.submit("Policz")
    assert host.run("QORV_AKUSTYKA") == NO_SURFACES
    describe_room(windows, {"Kubatura": "nan"}, [(CONCRETE, "10")])
    assert host.run("QORV_AKUSTYKA") == NO_VOLUME


@pytest.mark.parametrize(
    "fault, call, ending",
    [
        ("refuse", "appendQxDbEntity", "0,0" + NOT_DRAWN),
        ("refuse", "getBlockTable", "\n[BLAD] brak model space." + NOT_DRAWN),
        ("fail", "getLayerTable", "\n[Akustyka BLAD] HostError: awaria"),
    ],
)
def test_a_table_that_was_not_drawn_is_no_success(host, fault, call, ending):
    getattr(host, fault)(call)
    assert host.run("QORV_AKUSTYKA", *BARE_HALL, "0,0").endswith(ending)


def test_a_line_that_fails_leaves_its_place_empty(host):
    host.fail("QxDbText", skip=1, times=1)
    host.refuse("appendQxDbEntity", skip=2, times=1)
    shown = host.run("QORV_AKUSTYKA", *BARE_HALL, "0,0")
    assert "\n  (pominieto wiersz: awaria)\n[3/3] Tabela wstawiona (4 wierszy" in shown
    assert [text.dxf.insert.y for text in host.model] == [0, -8, -16, -20]


def test_self_test(host, monkeypatch):
    assert host.run("QORV_AKUSTYKA_TEST").endswith("inny werdykt\n[AKUSTYKA TEST] 7 OK / 0 FAIL.")
    monkeypatch.setitem(data.MATERIALY, "Szyba zespolona", [2.0] * 6)
    assert host.run("QORV_ACOUSTICS_TEST").startswith("\n FAIL baza danych spojna (25/26)  -> (25, 1)\n")
    monkeypatch.setattr(data, "MATERIALY", {})
    assert host.run("QORV_AKUSTYKA_TEST") == f"\n[AKUSTYKA TEST BLAD] KeyError: '{CEILING}'"
    assert host.session.events == host.session.errors == []
