import time
import tkinter
import winreg
from pathlib import Path

import pytest

import qorv_cui_core as backups
from pyvomt import pyqxrx
from qorv_teksty import T
from support.menus import EPOCH, PROFILES, damage, profile_file, set_value, version_of, write_menu

NOT_REPAIRED = "  przywracanie nieudane - menu NIE zostalo naprawione."
RESTART_ADVICE = "  (bez tk) -> zamknij i otworz Tolvaris, aby wstazka wrocila."


@pytest.fixture(autouse=True)
def program_files(monkeypatch):
    monkeypatch.setenv("ProgramFiles", "programs")
    monkeypatch.setenv("ProgramFiles(x86)", "programs86")


@pytest.fixture
def active():
    """Damaged, with the baseline in version 0 and snapshots of 1 and 2; one of two profiles has gone astray."""
    path = write_menu(profile_file())
    backups.zapewnij_baseline(path)
    for version in 1, 2:
        backups.odswiez(write_menu(path, version), str(version))
    damage(path)
    set_value(r"Domyślny\General Configuration", "MenuFile", "qorv.cuix")
    set_value(r"Geodeta\Menus", "pop", "0")
    return path


def snapshot(version):
    return profile_file().with_name("qorv-cui-backup") / f"snap-{version}.cuix"


def log_file(host):
    return host.session.home / "logs" / "cui_log.txt"


def repair(host):
    """The log's lines between the banner and the closing line. The command line shows the same."""
    shown = host.run("QORV_CUI").split("\n")[1:]
    banner, *lines, closing = log = log_file(host).read_text("utf-8").splitlines()
    assert [line for line in shown if not line.startswith("[kolejka]")] == log
    assert banner == "=== QORV_CUI v7 (wybor wersji + reload) ==="
    assert closing == f"=== KONIEC. Log: {log_file(host)} ==="
    return lines


def menu_file(profile):
    with winreg.OpenKey(winreg.HKEY_CURRENT_USER, rf"{PROFILES}\{profile}\General Configuration") as key:
        return winreg.QueryValueEx(key, "MenuFile")[0]


def reload_of(path):
    return [
        '(progn (setvar "FILEDIA" 0)(vl-catch-all-apply (function (lambda () (command "_.CUIUNLOAD" "VOMT"))))'
        f'(command "_.CUILOAD" "{path}")(setvar "FILEDIA" 1)(princ)) ',
        '(vl-catch-all-apply (function (lambda () (command "_.WSCURRENT" "Wstążkowy"))))(princ) ',
    ]


def assert_repaired(host, active, version):
    assert version_of(active) == version
    assert active.with_name("vomt.cuix.qorv-broken").read_bytes() == b"NOTZIP"
    assert menu_file("Domyślny") == menu_file("Geodeta") == str(active)
    assert host.session.queued == reload_of(active)


def assert_untouched(host, active):
    assert (active.read_bytes(), menu_file("Domyślny"), host.session.queued) == (b"NOTZIP", "qorv.cuix", [])


def choose_row(row):
    def user(window):
        (rows,) = window.widgets(tkinter.Listbox)
        rows.selection_clear(0, "end")
        window.press(T("cui.okno_przywroc_wybrana"))  # does nothing without a selection
        rows.selection_set(row)
        window.press(T("cui.okno_przywroc_wybrana"))

    return user


def test_without_dialogs_the_newest_healthy_snapshot_is_restored(host, active):
    log_file(host).parent.mkdir()
    log_file(host).write_text("the last run\n")
    damage(snapshot(2))
    assert repair(host) == [
        f"[A] aktywny vomt.cuix = {active}",
        "[B] wersje do przywrocenia: 3 (baseline+ring)",
        "  tkinter niedostepny (import of tkinter halted; None in sys.modules) -> CLI fallback",
        "[C] CLI/auto: najnowszy zdrowy -> snap-1.cuix",
        "  restore [snap-1.cuix]: przywrocono",
        f"  MenuFile -> {active} (profil: Domyślny)",
        f"  MenuFile -> {active} (profil: Geodeta)",
        "  wyslano LISP reload",
        "  wyslano LISP reload",
        "  Jesli wstazka nie wroci od razu -> zamknij i otworz Tolvaris (pewny fallback).",
        RESTART_ADVICE,
    ]
    assert_repaired(host, active, 1)
    assert host.session.events == ["QORV_CUI"]


def test_the_dialog_recommends_the_baseline_and_the_notice_blinks_until_it_is_closed(host, windows, active):
    damage(snapshot(1))
    notices = []

    @windows.next
    def chooser(window):
        (rows,) = window.widgets(tkinter.Listbox)
        day = [time.strftime("%Y-%m-%d %H:%M", time.localtime(EPOCH + n * 86_400)) for n in range(3)]
        assert rows.get(0, "end") == (
            f"{T('cui.typ_baseline'):22}  {day[0]}  51 KB    [{T('cui.stan_ok')}]",
            f"{T('cui.typ_auto'):22}  {day[2]}  51 KB    [{T('cui.stan_ok')}]",
            f"{T('cui.typ_auto'):22}  {day[1]}  0 KB     [{T('cui.stan_uszkodzony')}]",
        )
        assert rows.curselection() == (0,) and window.root.grab_current() is window.root
        window.press(T("cui.okno_odzyskaj"))

    @windows.next
    def notice(window):
        instruction, deadline = window.widgets(tkinter.Label)[1], time.monotonic() + 30
        for colour in "#d40000", "#f4f6fb", "#d40000":
            while instruction["foreground"] != colour:
                assert time.monotonic() < deadline
                time.sleep(0.02)
                window.root.update()
        notices.append(window.root.tk)
        window.press(T("cui.okno_restart_ok"))

    assert "[C] wybrano: baseline.cuix" in repair(host)
    assert_repaired(host, active, 0)
    assert not notices[0].call("after", "info")


def test_the_chosen_row_holds_while_another_window_takes_the_selection(host, windows, active):
    """Another program on the display selects text: the row that "restore" acts on stays chosen."""

    @windows.next
    def chooser(window):
        (rows,) = window.widgets(tkinter.Listbox)
        rows.selection_clear(0, "end")
        rows.selection_set(1)
        other = tkinter.Tk()  # an application of its own, with its own connection to the display
        try:
            entry = tkinter.Entry(other)
            entry.pack()
            entry.insert(0, "zaznaczony tekst")
            entry.selection_range(0, "end")
            other.update()
            assert other.selection_get() == "zaznaczony tekst"
            window.root.update()
        finally:
            other.destroy()
        assert rows.curselection() == (1,)
        window.press(T("cui.okno_przywroc_wybrana"))

    windows.next(lambda window: window.press(T("cui.okno_restart_ok")))
    assert "[C] wybrano: snap-2.cuix" in repair(host)
    assert_repaired(host, active, 2)


@pytest.mark.parametrize("user", [lambda window: window.press("Anuluj"), lambda window: window.close()])
def test_cancelling_changes_nothing(host, windows, active, user):
    windows.next(user)
    assert repair(host)[-1] == "[C] anulowano przez uzytkownika - nic nie zmieniono, wstazka nietknieta."
    assert_untouched(host, active)


def test_a_failed_restore_is_no_success_unless_the_active_file_is_healthy(host, windows, active):
    damage(snapshot(1))
    refusal = "  restore [snap-1.cuix]: wybrana wersja nie jest zdrowa (uszkodzony cuix)"
    windows.next(choose_row(2))
    assert repair(host)[-2:] == [refusal, NOT_REPAIRED]
    assert_untouched(host, active)

    write_menu(active, 5)
    windows.next(choose_row(2))
    windows.submit(T("cui.okno_restart_ok"))
    assert refusal in repair(host)
    assert (version_of(active), menu_file("Geodeta"), host.session.queued) == (5, str(active), reload_of(active))


def test_with_only_damaged_versions_nothing_is_recommended(host, windows, active):
    for record in backups.wersje(active):
        damage(record["sciezka"])

    @windows.next
    def user(window):
        assert window.widgets(tkinter.Button)[0]["state"] == "disabled"
        window.close()

    repair(host)
    host.monkeypatch.setattr(tkinter, "Listbox", None)
    broken, last = repair(host)[-2:]
    assert broken.startswith("  okno BLAD TypeError: ")
    assert last == "[C] brak GUI i brak zdrowej wersji - nic nie zmieniono."
    assert_untouched(host, active)


def test_which_file_is_the_active_one(host):
    def found():
        return repair(host)[0].removeprefix("[A] aktywny vomt.cuix = ")

    assert repair(host)[-1] == "  brak zrodla - nie moge dzialac." and found() == "None"
    for edition in ("R26", "pl-PL"), ("R27", "en-US"), ("R27", "pl-PL"), ("Temp", "pl-PL"):
        write_menu(profile_file(*edition))
    assert found() == str(profile_file("R27"))
    backups.zapewnij_baseline(profile_file("R26"))
    for name, expected in (r"x\support\VOMT", r"x\support\VOMT.cuix"), ("vomt.CUIX",) * 2, ("vomt.cuix.bak", None):
        host.session.variables["MENUNAME"] = name
        assert found() == (expected or str(profile_file("R26")))

    def answer_in_a_chain(name, buffer):
        buffer.rbnext = pyqxrx.resbuf(value="", rbnext=pyqxrx.resbuf(value="y/vomt"))
        return pyqxrx.RTNORM

    host.monkeypatch.setattr(pyqxrx, "qxedGetVar", answer_in_a_chain)
    assert found() == "y/vomt.cuix"


@pytest.mark.parametrize("case", ["restored", "copy fails", "clean damaged", "active missing", "no active"])
def test_without_backups_the_installation_serves(host, case):
    write_menu(Path("programs/Ardvenix/Tolvaris 2026/vomt.cuix"), 26)
    clean = write_menu(Path("programs86/Ardvenix/Tolvaris 2027/pl/VOMT.CUIX"), 27)
    active = profile_file()
    if case == "no active":
        host.remove("qorv_cui_core")
    elif case == "active missing":
        host.session.variables["MENUNAME"] = str(active)
    else:
        damage(write_menu(active))
    if case == "clean damaged":
        damage(clean)
    if case == "copy fails":
        active.with_name("vomt.cuix.qorv-broken").mkdir()

    last = repair(host)[-1]
    assert last == (NOT_REPAIRED if case == "copy fails" else RESTART_ADVICE)
    assert host.session.queued == {"restored": reload_of(active), "copy fails": []}.get(case, reload_of(clean))
    assert version_of(active) == 27 if case == "restored" else not backups.zdrowy(active)


def test_a_path_cannot_break_out_of_its_lisp_string(host, monkeypatch):
    monkeypatch.setenv("ProgramFiles", 'ż\\ "){}')
    write_menu(Path('ż\\ "){}/Ardvenix/vomt.cuix'))
    repair(host)
    assert host.session.queued == reload_of(r"ż\\ \"){}/Ardvenix/vomt.cuix")


@pytest.mark.parametrize(
    "call, error, line, registered, queued",
    [
        ("CreateKey", PermissionError("odmowa"), "  MenuFile blad (profil Domyślny): odmowa", 1, 2),
        ("OpenKey", PermissionError("odmowa"), f"  MenuFile: brak klucza Profiles ({PROFILES})", 0, 2),
        ("EnumKey", ValueError("awaria"), "  _ustaw_menufile EXC ValueError: awaria", 0, 2),
        ("sendStringToExecute", ValueError("awaria"), "  reload BLAD ValueError: awaria", 2, 1),
        ("mdiActiveDocument", None, "  brak doc managera / dokumentu -> reload pominiety", 2, 1),
    ],
)
def test_one_failing_step_does_not_stop_the_others(host, active, call, error, line, registered, queued):
    host.fail(call, error, times=1) if error else host.refuse(call, times=1)
    lines = repair(host)
    assert line in lines and version_of(active) == 2
    assert (sum("MenuFile ->" in line for line in lines), len(host.session.queued)) == (registered, queued)


@pytest.mark.parametrize(
    "path, registered",
    [
        ("a/tolvaris/r27/pl-PL/SUPPORT/VOMT.CUIX", True),
        ("a/Tolvaris/R27a/pl-PL/support/vomt.cuix", False),
        ("a/b/Tolvaris/R27/support/vomt.cuix", False),
    ],
)
def test_only_a_file_in_a_profile_folder_is_registered(host, active, path, registered):
    backups.zapewnij_baseline(write_menu(Path(path)))
    host.session.variables["MENUNAME"] = path
    skipped = f"  MenuFile: nie rozpoznano wersji/locale z {path} - pomijam" in repair(host)
    assert (skipped, menu_file("Domyślny")) == ((False, path) if registered else (True, "qorv.cuix"))


def test_an_error_ends_the_log_and_either_half_of_the_log_may_fail(host, active):
    host.remove("qorv_cui_core")
    host.fail("qxutPrintf")
    host.run("QORV_REPAIRCUI")
    lines = log_file(host).read_text("utf-8").splitlines()
    assert len(lines) == 3 and lines[2].startswith("[QORV_CUI BLAD] ModuleNotFoundError: ")

    host.recover()
    log_file(host).unlink()
    log_file(host).mkdir()
    assert host.run("QORV_CUI").split("\n")[1:] == lines and host.session.errors == []
