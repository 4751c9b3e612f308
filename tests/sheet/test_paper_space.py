"""Both commands, started outside paper space."""

import pytest

from qorv_teksty import T
from support.host import ENTER


@pytest.mark.parametrize("command, confirm", [("QORV_FORMATKA", "Wstaw"), ("QORV_TABELKA", "Dalej")])
def test_the_question_switches_and_runs_the_command_again(host, windows, command, confirm):
    windows.submit("Zamknij")
    host.run(command)
    assert host.session.queued == []

    windows.submit("Przełącz na Arkusz")
    windows.submit(confirm)
    host.run(command, ENTER)
    assert host.session.queued == [f"TILEMODE 0 {command} "]
    assert len(host.paper.query("INSERT")) == 1 and len(host.model) == 0


def test_a_viewport_is_model_space_and_the_question_needs_no_window(layout):
    layout.session.drawing.in_viewport = True
    assert layout.run("QORV_TABELKA") == (
        "\n[QORV_TABELKA] Tabliczke wstawia sie w ARKUSZU (paper space),"
        "\n[QORV_TABELKA] a teraz jestes w przestrzeni Modelu."
        "\n[QORV_TABELKA] Przelaczyc na Arkusz i uruchomic Tabliczke?"
    )
    assert layout.session.queued == [] and layout.blocks() == []


@pytest.mark.parametrize(
    "command, fault, call, line",
    [
        ("QORV_TABELKA", "refuse", "qxDocManagerPtr", "\n[QORV_TABELKA] Brak dokumentu — nie moge przelaczyc."),
        ("QORV_TABELKA", "fail", "sendStringToExecute", "\n[QORV_TABELKA] Nie udalo sie przelaczyc: awaria"),
        ("QORV_FORMATKA", "refuse", "mdiActiveDocument", T("formatka.brak_dokumentu") % "QORV_FORMATKA"),
        ("QORV_FORMATKA", "fail", "qxDocManagerPtr", T("formatka.blad_przelacz") % ("QORV_FORMATKA", "awaria")),
    ],
)
def test_a_switch_that_cannot_be_queued_is_reported(host, windows, command, fault, call, line):
    getattr(host, fault)(call)
    windows.submit("Przełącz")
    assert host.run(command).endswith(line)
    assert host.session.queued == []
