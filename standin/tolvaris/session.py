"""The running host: its drawing, its command line and its commands."""

import importlib
import os
import pkgutil
import re
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .console import Console
from .drawing import Drawing
from .monitor import monitor

TO_PAPER_SPACE = re.compile(r"TILEMODE 0 (\S+) ")


@dataclass(frozen=True)
class Command:
    local_name: str
    global_name: str
    group_name: str
    function: Callable


class Session:
    def __init__(self):
        self.commands = {}  # by either name
        self.reset()

    def reset(self, home=None):
        """An empty drawing and nothing remembered; the commands stay registered."""
        default_home = os.environ.get("TOLVARIS_HOME") or Path(__file__).parents[2] / "build" / "host"
        self.home = Path(home or default_home)  # the installation folder, the registry and the logs
        self.install_dir = self.home / "install"
        self.drawing = Drawing()
        self.console = Console()
        self.untyped = False
        self.variables = {}  # system variables that override the drawing's
        self.queued = []  # every text handed to the command line
        self.events = []  # what the suite's service module was told
        self.errors = []
        self.debug = False
        self._move_repair_log()
        monitor.reset()

    def _move_repair_log(self):
        """The menu repair logs to a fixed place on Windows; here the log lies in the host's home."""
        if repair := sys.modules.get("qorv_cui_impl"):
            repair.LOG = str(self.home / "logs" / "cui_log.txt")

    def load_command_modules(self):
        """Imports every command module on the path; gives the errors by module name."""
        failures = {}
        for name in sorted({found.name for found in pkgutil.iter_modules()}):
            if re.fullmatch(r"qorv_\w+_impl", name):
                try:
                    importlib.import_module(name)
                except Exception as error:
                    failures[name] = error
        self._move_repair_log()
        return failures

    def queue(self, text):
        self.queued.append(text)
        self.console.write(f"\n[kolejka] {text!r}")

    def run(self, name):
        """Runs a command. Of what it queues, only the switch to paper space is carried out."""
        first = len(self.queued)
        try:
            self.commands[name.upper()].function()
        finally:
            monitor.settle()
        for text in self.queued[first:]:
            if switch := TO_PAPER_SPACE.fullmatch(text):
                self.drawing.header["$TILEMODE"] = 0
                self.drawing.in_viewport = False
                self.run(switch[1])


session = Session()
