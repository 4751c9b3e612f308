"""The fixtures that every test shares."""

import sys
import tempfile

import pytest

pytest.register_assert_rewrite("support")

from support.host import Host
from support.program import Program
from support.windows import Windows
from tolvaris.monitor import monitor
from tolvaris.session import session


@pytest.fixture(scope="session", autouse=True)
def font_cache():
    """Matplotlib's index of fonts, made before any test if the set-up has not made it, so that no test's output
    carries matplotlib's notice that it is building one."""
    import matplotlib.font_manager  # noqa: F401


@pytest.fixture(autouse=True)
def sandbox(tmp_path, monkeypatch):
    """A fresh host with a home of its own. Any misuse of the host fails the test."""
    for variable, name in ("HOME", "home"), ("APPDATA", "appdata"), ("TMPDIR", "tmp"), ("TOLVARIS_HOME", "host"):
        (tmp_path / name).mkdir()
        monkeypatch.setenv(variable, str(tmp_path / name))
    monkeypatch.setattr(tempfile, "tempdir", None)
    monkeypatch.setattr(sys, "path", list(sys.path))
    monkeypatch.chdir(tmp_path)
    session.reset()
    yield
    monitor.settle()
    assert monitor.violations == []


@pytest.fixture(scope="session")
def command_modules():
    assert session.load_command_modules() == {}


@pytest.fixture
def host(sandbox, command_modules, tmp_path, monkeypatch):
    """The host with every command loaded, and without dialogs unless the test also asks for `windows`."""
    monkeypatch.setitem(sys.modules, "tkinter", None)
    return Host(tmp_path, monkeypatch)


@pytest.fixture
def windows(host, monkeypatch):
    """Real Tk windows, operated by the test."""
    operator = Windows(monkeypatch)
    yield operator
    operator.verify()


@pytest.fixture
def program(sandbox, tmp_path):
    """./run, in a process of its own."""
    return Program(tmp_path)
