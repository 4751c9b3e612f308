import hashlib
import tkinter
from pathlib import Path

import pytest
from ezdxf.acis import api as acis
from ezdxf.render import MeshBuilder

from qorv_reaktywne_core import link_of
from qorv_teksty import T
from support.host import ENTER, ESC, pick

CSV = ["Przedmiar"]


def room(host, x, width, depth, layer="0"):
    corners = [(x, 0), (x + width, 0), (x + width, depth), (x, depth)]
    return host.model.add_lwpolyline(corners, close=True, dxfattribs={"layer": layer})


def labels(host):
    return [text.dxf.text for text in host.model.query("TEXT")]


def markers(host):
    circles = host.model.query("CIRCLE[color==1 & layer=='Defpoints']")
    return [(circle.dxf.center, circle.dxf.radius) for circle in circles]


@pytest.mark.parametrize("untyped", [False, True])
def test_labels_table_and_markers(host, untyped):
    hatch = host.model.add_hatch()
    hatch.paths.add_polyline_path([(0, 0), (100.4, 0), (100.4, 100), (0, 100)])
    sources = [room(host, 0, 100.4, 100), host.model.add_circle((500, 0), 100), hatch]
    skipped = [host.model.add_line((0, 0, 10), (30, 10, 10)), host.model.add_point((7, 8))]
    selection = pick(sources[0], *skipped, *sources[1:])
    handles = [source.dxf.handle for source in sources]
    host.reopen(untyped)
    shown = host.run("QORV_AREAS", ESC, selection, "0,-100")

    assert labels(host) == ["1: 1,00 m²", "2: 3,14 m²", "3: 1,00 m²"]
    label = host.model.query("TEXT")[1]
    assert (label.dxf.height, label.dxf.halign, label.dxf.valign) == (25, 4, 2)
    assert label.dxf.align_point.isclose((500, 0, 0))
    params = {"co": "opis", "idx": 2, "unit": 0.01, "tresc": "oba"}
    assert repr(link_of(label)[:3]) == repr(("POLA", handles[1:2], params))

    ((title, columns),) = host.tables()
    assert [column[1:] for column in columns] == [
        ["1", "2", "3", "SUMA"],
        ["1,00", "3,14", "1,00", "5,15"],  # summed before rounding
        ["4,01", "6,28", "0,00", "10,29"],
    ]
    table = host.model.query("INSERT").first
    assert link_of(table)[:3] == ("POLA", handles, {"co": "tabela", "unit": 0.01, "h": 25.0})
    assert sorted({line.dxf.end.x for line in table.block().query("LINE")}) == pytest.approx([0, 175, 500, 825])

    assert markers(host) == [((15, 5, 0), 15), ((7, 8, 0), 1)]
    assert T("pola.msg_pominiete_czerwono") % 2 in shown
    assert shown.endswith(
        "\n=== QORV_POLA v2026-08-15 ==="
        + T("pola.msg_podsumowanie_tryb") % ("obiekty", "cm", 100)
        + T("pola.msg_podsumowanie_pola") % (3, "5,15", 3, "tak")
        + T("pola.msg_uwaga_nie_policzono") % 2
        + T("pola.msg_cofniesz_undo")
    )


def shape_region(region, corners):
    mesh = MeshBuilder()
    mesh.add_face(corners)
    acis.export_dxf(region, [acis.body_from_mesh(mesh)])
    return region


@pytest.mark.parametrize("untyped", [False, True])
def test_a_region_has_a_perimeter_although_it_is_no_curve(host, untyped):
    selection = pick(shape_region(host.model.add_region(), [(0, 0), (400, 0), (0, 300)]))
    host.reopen(untyped)
    host.run("QORV_POLA", ENTER, selection, "0,-100")
    assert host.model.query("TEXT").first.dxf.align_point == (200, 150, 0)
    assert [column[1] for column in host.tables()[0][1]] == ["1", "6,00", "12,00"]

    # The refresh has no COM, and so no way to an untyped region.
    shape_region(host.model.query("REGION").first, [(0, 0), (1200, 0), (0, 500)])
    host.run("QORV_ODSWIEZ")
    table = host.model.query("INSERT").first.dxf.color, [column[1] for column in host.tables()[0][1]]
    assert table == ((1, ["1", "6,00", "12,00"]) if untyped else (256, ["1", "30,00", "30,00"]))


def test_without_com_untyped_objects_are_marked_and_typed_ones_measured(host):
    loaded = pick(room(host, 0, 100, 100), room(host, 200, 100, 100))
    host.reopen(untyped=True)
    host.remove("win32com.client")
    ellipse = host.model.add_ellipse((0, 0), (200, 0), 0.5)
    shown = host.run("QORV_POLA", ENTER, f"{loaded} {pick(ellipse)}", ENTER)
    assert shown.count("COM jest niedostępny") == 1 and len(markers(host)) == 2
    assert T("pola.msg_podsumowanie_pola") % (1, "6,28", 1, "nie") in shown


def test_nothing_measured_and_only_real_markers_counted(host):
    assert host.run("QORV_POLA", "o", ESC).endswith(" ===" + T("pola.msg_nie_policzono") % 0)
    lines = pick(*(host.model.add_line((0, y), (10, y)) for y in range(3)))
    host.refuse("appendQxDbEntity", times=1)
    shown = host.run("QORV_POLA", "o", lines)
    assert T("pola.msg_pominiete_czerwono") % 2 in shown and shown.endswith(T("pola.msg_nie_policzono") % 3)


def test_a_lost_label_link_or_table_does_not_stop_the_rest(host):
    rooms = pick(*(room(host, x, 100, 100) for x in (0, 200, 400)))
    host.fail("appendQxDbEntity", skip=1, times=1)
    host.fail("zapisz_reakt")
    assert T("pola.msg_podsumowanie_pola") % (3, "3,00", 2, "tak") in host.run("QORV_POLA", "", rooms, "0,0")
    assert labels(host) == ["1: 1,00 m²", "3: 1,00 m²"]
    assert [context for context, _ in host.session.errors] == ["QORV_POLA.reakt-tab"]

    host.refuse("rysuj_tabele_anchor")
    assert T("pola.msg_podsumowanie_pola") % (3, "3,00", 3, "nie") in host.run("QORV_POLA", "", rooms, "0,0")


def test_the_window_and_the_file(host, windows, tmp_path):
    layers = ["Schody do piwnicy", "KOTLOWNIA", "Garaż", "x"]
    rooms = [room(host, 0, 2000, 1250 * n, layer) for n, layer in enumerate(layers, 1)]
    rooms[3].dxf.unprotected_set("layer", 'a;"b"')
    windows.choose_file(tmp_path / "żółw.csv")
    (tmp_path / "żółw.csv").write_text("a chosen file is replaced")
    windows.submit("Dalej", {"Jednostka": "mm", "Skala": "50", "Treść": "tylko pole"}, press=CSV + ["Tabela"])

    assert T("pola.msg_csv_zapisany") % (tmp_path / "żółw.csv", 4) in host.run("QORV_POLA", pick(*rooms))
    assert [sorted(options) for options in windows.file_requests] == [
        ["defaultextension", "filetypes", "initialfile", "title"]
    ]
    assert labels(host)[0] == "2,50 m²" and host.model.query("TEXT").first.dxf.height == 125
    assert (tmp_path / "żółw.csv").read_bytes().decode().split("\r\n") == [
        "\ufeff" + T("pola.csv_naglowek"),
        "1;Schody do piwnicy;komunikacja;Polilinia;2,50;6,50",
        "2;KOTLOWNIA;usługowa;Polilinia;5,00;9,00",
        "3;Garaż;użytkowa;Polilinia;7,50;11,50",
        '4;"a;""b""";użytkowa;Polilinia;10,00;14,00',
        "SUMA;;;;25,00;41,00",
        "",
        T("pola.csv_podsum_naglowek"),
        ";użytkowa;;;17,50;25,50",
        ";usługowa;;;5,00;9,00",
        ";komunikacja;;;2,50;6,50",
    ]


def test_a_cancelled_save_takes_a_free_name_and_a_failed_one_says_so(host, windows):
    def export():
        windows.submit("Dalej", press=CSV + ["Tabela", "Opisy"])
        return host.run("QORV_POLA", pick(room(host, 0, 100, 100)))

    export()
    (Path.home() / "Desktop").mkdir()
    for _ in range(3):
        export()
    assert sorted(str(path.relative_to(Path.home())) for path in Path.home().rglob("*.csv")) == [
        "Desktop/przedmiar_pola.csv",
        "Desktop/przedmiar_pola_2.csv",
        "Desktop/przedmiar_pola_3.csv",
        "przedmiar_pola.csv",
    ]
    windows.choose_file("nowhere/a.csv")
    shown = export()
    assert "Nie udało się zapisać pliku nowhere/a.csv" in shown and "Zapisano" not in shown
    assert labels(host) == []


def test_rooms_mode_switches_the_table_off_for_good(host, windows):
    @windows.next
    def user(window):
        table = window.widgets(tkinter.Checkbutton)[1]
        for mode, state in ("Pomieszczenia", "disabled"), ("Obiekty", "normal"):
            window.press(mode)
            assert table["state"] == state
            assert (T("pola.okno_tab_disabled") in window.texts()) == (state == "disabled")
        window.fill("Treść", "tylko numer")
        window.press("Dalej")

    host.run("QORV_POLA", pick(room(host, 0, 100, 100)))
    assert labels(host) == ["1"] and host.tables() == []

    windows.submit("Dalej", {"Jednostka": "mm", "Skala": "500"}, press=["Pomieszczenia"])
    assert T("pola.msg_tabela_tylko_obiekty") not in host.run("QORV_POLA", "1,2", ENTER)
    (routine,) = host.session.queued
    assert all(part in routine for part in ('"HPGAPTOL" 500.0)', "(* bstA 1e-06)", "(cons 40 1250.0)"))

    windows.submit("Anuluj")
    assert host.run("QORV_POLA") == T("pola.msg_anulowano")


def test_the_rooms_routine_is_sent_unchanged(host):
    shown = host.run("QORV_POLA", " P", "12.5,3,9", "0.000001,-7", ESC)
    (routine,) = host.session.queued
    assert "(foreach p (list (list 12.5 3.0 0.0) (list 1e-06 -7.0 0.0))   (setq" in routine
    digest = hashlib.sha256(routine.encode()).hexdigest()
    assert digest == "a91be2ede47e5ee58681da5025523fb51c60313729d4356e07b7ec9dfcdf5b82"
    assert T("pola.msg_tabela_tylko_obiekty") in shown and "-7  (2)" in shown
    assert shown.endswith(T("pola.msg_pom_wskazano") % 2 + T("pola.msg_pom_poleceniu"))


def test_rooms_that_cannot_be_handed_over(host):
    assert host.run("QORV_POLA", "p", ENTER).endswith(T("pola.msg_nie_wskazano_pom"))
    for call, key in ("SendCommand", "msg_sendcommand_odrzucony"), ("ActiveDocument", "msg_com_wymaga"):
        host.fail(call)
        assert host.run("QORV_POLA", "p", "0,0", ENTER).endswith(T(f"pola.{key}") % "awaria")
    assert host.session.queued == []
