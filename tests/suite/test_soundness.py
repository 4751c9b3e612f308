"""Every scenario, disturbed in one place at a time.

Each time nothing may crash or hang, stay open, escape the command's handler, reach the drawing as NaN or infinity,
be drawn after a cancel, or be announced without being there.
"""

import faulthandler
import re
import resource
import shutil
import sys
import tkinter
from collections import defaultdict
from contextlib import contextmanager, suppress
from dataclasses import replace
from numbers import Number

import pytest
from ezdxf.lldxf.tagwriter import TagCollector

from suite.scenarios import SCENARIOS
from support.host import ESC
from tolvaris.console import Console
from tolvaris.monitor import Fault, HostError, monitor

HOSTILE = ["", "nan", "1e999", "1e30", "-1", "0", "abc", "1e300", "1e-300"]
MOST_SECONDS = 120
MOST_KILOBYTES = 500_000


class Typist(Console):
    """Notes which host call took each answer."""

    def __init__(self, answers):
        super().__init__(answers)
        self.asked_by = []

    def read(self, prompt):
        self.asked_by.append(len(monitor.calls) - 1)
        return super().read(prompt)


class Stage:
    """Plays a scenario, each time in a fresh host, and keeps what went wrong."""

    def __init__(self, host, windows):
        self.host, self.windows = host, windows
        self.findings = []

    def play(self, title, scenario, fault=None):
        picks = self._prepare(scenario)
        typist = self.host.session.console = Typist([str(answer).format(**picks) for answer in scenario.answers])
        monitor.faults = [fault] if fault else []
        problems, before = [], _placed(self.host)
        try:
            with _watchdog(problems):
                self.host.session.run(scenario.command)
        except Exception as error:
            if scenario.guarded or not isinstance(error, RuntimeError):
                problems.append(f"{error!r} escaped")

        self.calls, self.asked_by, self.shown = list(monitor.calls), typist.asked_by, typist.output.getvalue()
        monitor.faults = []
        problems += monitor.violations + self._false_claims(scenario) + _not_finite(self.host)
        if self.windows:
            problems += self.windows.problems
            self.windows.problems, self.windows.users = [], []
        if "Anulowano" in self.shown and _placed(self.host) != before:
            problems.append("cancelled, yet something was drawn")
        monitor.reset()
        self.findings += [f"{title}: {problem!r}, after {self.shown[-200:]!r}" for problem in problems]

    def _prepare(self, scenario):
        for folder in filter(lambda path: path.is_dir(), self.host.folder.iterdir()):
            shutil.rmtree(folder)
            folder.mkdir()
        session = self.host.session
        session.reset()
        with pytest.MonkeyPatch.context() as no_dialogs:
            no_dialogs.setitem(sys.modules, "tkinter", None)
            picks = scenario.setup(self.host) or {}
        if scenario.untyped:  # as after saving and reopening, which takes ten times as long
            session.drawing.loaded, session.untyped = set(self.host.document.entitydb.keys()), True
        if self.windows:
            self.windows.choose_file(scenario.dialog.file)
            self.windows.users = [lambda window: _operate(window, scenario.dialog), lambda window: window.close()]
        monitor.reset()
        return picks

    def _false_claims(self, scenario):
        return [
            f"not there: {line[0]}"
            for pattern, is_there in scenario.claims.items()
            for line in re.finditer(pattern, self.shown)
            if not is_there(self.host, *(int(group) if group.isdigit() else group for group in line.groups()))
        ]


@contextmanager
def _watchdog(problems):
    """A loop in C++ cannot be interrupted, so a hang ends the process."""
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    faulthandler.dump_traceback_later(MOST_SECONDS, exit=True, file=sys.__stderr__)
    try:
        yield
    finally:
        faulthandler.cancel_dump_traceback_later()
        if resource.getrusage(resource.RUSAGE_SELF).ru_maxrss > peak + MOST_KILOBYTES:
            problems.append("memory grew out of all proportion")


def _operate(window, dialog):
    """A window that will not take the entries is closed, and so is another than the expected one."""
    if any(text.startswith(dialog.button) for text in window.texts()):
        for label, entry in dialog.fields.items():
            window.fill(label, str(entry))
        for caption in *dialog.press, dialog.button:
            (window.click if dialog.flat_buttons else window.press)(caption)
    with suppress(tkinter.TclError):
        window.close()


def _placed(host):
    return len(host.model), len(host.paper)


def _not_finite(host):
    """Among the numbers and the texts of all entities, and in what was handed to the command line."""
    entities = [entity for block in host.document.blocks for entity in block]
    values = [value for entity in entities for _, value in TagCollector.dxftags(entity)] + host.session.queued
    return [f"not finite: {value}" for value in values if re.search(r"\b(nan|inf)\b", str(value))][:1]


def _sample(calls):
    """Positions of calls. A loop repeats a call among the same neighbours; its first, second and last turn do."""
    turns = defaultdict(list)
    for at in range(len(calls)):
        turns[tuple(calls[max(at - 2, 0) : at + 3])].append(at)
    return sorted({at for same in turns.values() for at in (*same[:2], same[-1])})


def _answering(scenario, at, *answers):
    """The scenario with one answer replaced, or left out."""
    return replace(scenario, answers=[*scenario.answers[:at], *answers, *scenario.answers[at + 1 :]])


def _takes_numbers(scenario):
    fields = scenario.dialog.fields.values() if scenario.dialog else ()
    return any(isinstance(entry, Number) for entry in (*scenario.answers, *fields))


@pytest.fixture
def stage(request, host, scenario):
    """After an undisturbed run, which must use up its answers and make every claim."""
    stage = Stage(host, request.getfixturevalue("windows") if scenario.dialog else None)
    stage.play("undisturbed", scenario)
    assert stage.findings == [] and len(stage.asked_by) == len(scenario.answers), stage.shown
    assert [pattern for pattern in scenario.claims if not re.search(pattern, stage.shown)] == [], stage.shown
    return stage


def test_every_command_has_a_scenario(host):
    registered = {command.local_name for command in host.session.commands.values()}
    assert {scenario.command for scenario in SCENARIOS} == registered


@pytest.mark.parametrize("scenario", SCENARIOS, ids=str)
def test_faults_of_the_host_and_escape(stage, scenario):
    calls, asked_by = stage.calls, stage.asked_by

    def errors(call):
        return [None] * call.can_refuse + [HostError("awaria")]

    for at in _sample(calls):
        struck = _answering(scenario, asked_by.index(at)) if at in asked_by else scenario  # the prompt never shows
        for error in errors(calls[at]):
            stage.play(f"call {at}, {calls[at].name}: {error or 'refused'}", struck, Fault(None, error, at, times=1))

    # A locked layer or a full disk refuses not once, but every time.
    for call in dict.fromkeys(call for call in calls if call.can_refuse):
        stage.play(f"every {call.name}: refused", scenario, Fault(call.name, None))

    for at in range(len(scenario.answers)):
        stage.play(f"Escape at prompt {at}", _answering(scenario, at, ESC))
    assert not stage.findings, "\n".join(stage.findings)


@pytest.mark.parametrize("scenario", filter(_takes_numbers, SCENARIOS), ids=str)
def test_hostile_numbers(stage, scenario):
    dialog = scenario.dialog
    for entry in HOSTILE:
        for at, answer in enumerate(scenario.answers):
            if isinstance(answer, Number):
                stage.play(f"{entry!r} at prompt {at}", _answering(scenario, at, entry))
        for label, usual in dialog.fields.items() if dialog else ():
            if isinstance(usual, Number):
                filled = replace(dialog, fields=dialog.fields | {label: entry})
                stage.play(f"{entry!r} in {label}", replace(scenario, dialog=filled))
    assert not stage.findings, "\n".join(stage.findings)
