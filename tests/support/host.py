"""The stand-in host as a test drives it."""

import importlib
import math
import sys

import qorv_tabela_core
from pyvomt.pyqxrx.entities import TABLE_APP
from tolvaris.console import ESCAPE, Console
from tolvaris.drawing import Drawing
from tolvaris.monitor import Fault, HostError, monitor
from tolvaris.session import session

ENTER = ""
ESC = ESCAPE


def pick(*entities):
    """The answer that picks or selects these ezdxf entities."""
    return " ".join(f"#{entity.dxf.handle}" for entity in entities)


class Host:
    session = session

    def __init__(self, folder, monkeypatch):
        self.folder, self.monkeypatch = folder, monkeypatch

    @property
    def document(self):
        return session.drawing.document

    @property
    def model(self):
        return session.drawing.model_space

    @property
    def paper(self):
        return session.drawing.paper_space

    def blocks(self):
        """The names of the block definitions that are neither spaces, tables nor arrowheads."""
        return [block.name for block in self.document.blocks if not block.name.startswith(("*", "_"))]

    def tables(self):
        """(title, columns) of each table in model space."""
        return [qorv_tabela_core.content(entity) for entity in self.model if entity.has_xdata(TABLE_APP)]

    def run(self, command, *answers):
        """Runs a command, which must use up its answers, and gives what the command line showed."""
        console = session.console = Console(answers)
        session.run(command)
        shown = console.output.getvalue()
        assert list(console.lines) == [], shown
        return shown

    def reopen(self, untyped=False):
        """Saves the drawing and opens it again."""
        session.drawing.save(self.folder / "drawing.dxf")
        session.drawing = Drawing.read(self.folder / "drawing.dxf")
        session.untyped = untyped

    def refuse(self, call, skip=0, times=math.inf):
        """Makes a host call answer with a bad status, after `skip` good ones. None stands for any call."""
        monitor.faults.append(Fault(call, None, skip, times))

    def fail(self, call, error=None, skip=0, times=math.inf):
        """Makes a host call raise."""
        monitor.faults.append(Fault(call, error or HostError("awaria"), skip, times))

    def recover(self):
        monitor.faults.clear()

    def remove(self, *modules):
        """Makes the import of these modules fail: "win32com.client", "qorv_boot"."""
        for name in modules:
            self.monkeypatch.setitem(sys.modules, name, None)

    def reload(self, name):
        """Runs a module's body afresh; its commands are replaced for this test only."""
        self.monkeypatch.setattr(session, "commands", dict(session.commands))
        self.monkeypatch.delitem(sys.modules, name, raising=False)
        return importlib.import_module(name)
