"""./run: the stand-in host at the command line."""

import argparse
import importlib.util
import json
import os
import sys
import tempfile
import traceback
from importlib.machinery import ExtensionFileLoader
from pathlib import Path

from .console import ESCAPE, Console
from .drawing import Drawing
from .monitor import monitor
from .session import session

UNKNOWN_COMMAND, BAD_USAGE, BROKEN_MODULE = 1, 2, 3

EPILOG = """A script has one line for each command name and each answer: text as typed, an empty line for Enter,
<Esc> for Escape, a point as x,y[,z], picked entities as handles (#2F #30). Exit status: 0 when the script ran,
1 when a line was no command, 2 for a bad option or file, 3 when a module failed to load or misused the host."""


def complain(message):
    print(f"run: {message}", file=sys.stderr)


def refuse(message):
    complain(message)
    sys.exit(BAD_USAGE)


def parse_options():
    parser = argparse.ArgumentParser("./run", description="Runs QORV in a stand-in host.", epilog=EPILOG)
    parser.error = refuse
    parser.add_argument("--open", metavar="IN.dxf", help="the drawing to start from")
    parser.add_argument("--save", metavar="OUT", action="append", default=[], help="a .dxf file or a .png picture")
    parser.add_argument("--no-dialogs", action="store_true", help="ask at the command line instead")
    parser.add_argument("--untyped", action="store_true", help="give loaded entities as plain QxDbEntity")
    parser.add_argument("--market", choices=("PL", "DE", "RO"), help="the market, for this run only")
    parser.add_argument("--main", nargs=argparse.REMAINDER, help="MODULE [ARG...]: start a module as a program")
    parser.add_argument("script", nargs="?", metavar="SCRIPT", help="read from the terminal when not given")
    options = parser.parse_args()
    for path in options.save:
        if Path(path).suffix.lower() not in (".dxf", ".png"):
            refuse(f"cannot save {path}: the name must end in .dxf or .png")
    if options.main == []:
        refuse("--main needs the name of a module")
    return options


def read_or_refuse(read, path):
    try:
        return read(path)
    except Exception as error:
        refuse(f"cannot read {path}: {error}")


def start_program(name, *arguments):
    """`python -m` cannot start an extension module, so its body is run here under the name __main__."""
    found = importlib.util.find_spec(name) if name.isidentifier() else None
    if found is None or not isinstance(found.loader, ExtensionFileLoader):
        refuse(f"there is no extension module {name}")
    module = importlib.util.module_from_spec(found)
    module.__name__ = "__main__"
    sys.argv = [found.origin, *arguments]
    found.loader.exec_module(module)
    return 0


def open_console(script):
    if script is None:
        return Console((line.rstrip("\r\n") for line in sys.stdin), sys.stdout, echo=not sys.stdin.isatty())
    text = read_or_refuse(lambda path: Path(path).read_text("utf-8-sig"), script)
    return Console(text.removesuffix("\n").split("\n"), sys.stdout)


def run_commands():
    status = 0
    while (line := session.console.read("\nPolecenie: ")) is not None:
        name = line.strip()
        if name.upper() in session.commands:
            try:
                session.run(name)
            except Exception:
                traceback.print_exc()  # as the host does: it shows the error and carries on
        elif name not in ("", ESCAPE):
            session.console.write(f'\nNieznane polecenie "{name}".')
            status = UNKNOWN_COMMAND
    session.console.write("\n")
    return status


def run_host(options):
    session.untyped = options.untyped
    session.console = open_console(options.script)
    if options.open:
        session.drawing = read_or_refuse(Drawing.read, options.open)

    failures = session.load_command_modules()
    for name, error in failures.items():
        complain(f"{name} failed to load: {type(error).__name__}: {error}")
    status = run_commands()

    for path in options.save:
        try:
            session.drawing.save(path)
        except OSError as error:
            complain(f"cannot save {path}: {error.strerror}")
            status = BAD_USAGE
    for violation in monitor.violations:
        complain(violation)
    return BROKEN_MODULE if failures or monitor.violations else status


def main():
    options = parse_options()
    if options.no_dialogs or not (os.name == "nt" or os.environ.get("DISPLAY")):
        sys.modules["tkinter"] = None

    session.home.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=session.home) as scratch:
        if options.market:
            session.install_dir = Path(scratch)
            (session.install_dir / "current.json").write_text(json.dumps({"rynek": options.market}))
        return start_program(*options.main) if options.main else run_host(options)


sys.exit(main())
