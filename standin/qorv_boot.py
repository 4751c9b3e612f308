"""The suite's service module: usage events, the error sink, banners, the debug switch and the installation folder."""

from tolvaris.monitor import host_call
from tolvaris.session import session


@host_call()
def zdarzenie(command):
    session.events.append(command)


@host_call()
def blad(command, error):
    session.errors.append((command, error))


@host_call()
def wbanner(text):
    session.console.write(f"\n{text}")


@host_call()
def debug_wlaczony():
    return session.debug


@host_call()
def debug_ustaw(on):
    session.debug = bool(on)
    return session.debug


@host_call()
def install_dir():
    session.install_dir.mkdir(parents=True, exist_ok=True)
    return str(session.install_dir)
