import platform
import sys

import pytest

import qorv_boot
import win32com


def test_the_report(host, monkeypatch):
    monkeypatch.delenv("PYTHONHOME", raising=False)
    assert host.run("QORV_DIAG").split("\n") == [
        "",
        "===== QORV_DIAG — srodowisko Pythona Tolvaris =====",
        f"python.exe : {sys.executable}",
        f"wersja     : {platform.python_version()}",
        "PYTHONHOME : (brak)",
        f"win32com   : OK -> {win32com.__file__}",
        "win32com.client: OK",
        "sys.path[:4]:",
        *(f"   {entry}" for entry in sys.path[:4]),
        f"QORV-DIAG-VERDICT: python={sys.executable} pywin32=OK",
    ]
    assert host.session.events == ["QORV_DIAG"]


@pytest.mark.parametrize(
    "missing, line, verdict",
    [
        ("win32com", "win32com   : BRAK ({})  <- COM NIEDOSTEPNY", "BRAK"),
        ("win32com.client", "win32com.client: BLAD ({})", "OK"),
    ],
)
def test_the_report_on_a_poor_runtime(host, monkeypatch, missing, line, verdict):
    host.remove(missing, "qorv_boot")
    monkeypatch.setenv("PYTHONHOME", "")
    with monkeypatch.context() as runtime:
        for name, value in ("executable", None), ("version", ""), ("path", ["a"]):
            runtime.setattr(sys, name, value)
        shown = host.run("QORV_DIAG")

    error = f"ModuleNotFoundError: import of {missing} halted; None in sys.modules"
    assert "\npython.exe : None\nPYTHONHOME : \n" in shown
    last_lines = [line.format(error), "sys.path[:4]:", "   a", f"QORV-DIAG-VERDICT: python=None pywin32={verdict}"]
    assert shown.split("\n")[-4:] == last_lines


def test_the_debug_switch_reports_the_state_in_force(host, monkeypatch):
    on = "\n[QORV] Tryb debug: WLACZONY - narzedzia beda pisac bannery wersji i verbose."
    off = "\n[QORV] Tryb debug: WYLACZONY - wierszy polecen zostaje czysty (stan domyslny)."
    assert [(host.run("QORV_DEBUG"), qorv_boot.debug_wlaczony()) for _ in range(2)] == [(on, True), (off, False)]
    monkeypatch.setattr(qorv_boot, "debug_ustaw", lambda state: None)
    assert host.run("QORV_DEBUG") == off
    host.remove("qorv_boot")
    assert host.run("QORV_DEBUG").startswith("\n[QORV_DEBUG BLAD] ModuleNotFoundError: ")
