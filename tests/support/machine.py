"""A Debian machine for the set-up scripts, made of stand-ins for dpkg-query, apt-get, sudo and id on PATH.

The stand-ins write down how they were called; nothing is installed. Like the real sudo, the stand-in closes every
descriptor above standard error before it runs a command.
"""

import os
import pty
import select
import shutil
import subprocess
from pathlib import Path

ROOT = Path(__file__).parents[2]

# What the scripts call besides the stand-ins, found where the machine has it.
TOOLS = ("bash", "sh", "cat", "rm", "mktemp", "stat", "awk", "sleep", "env", "grep", "touch", "stty", "dirname", "true")

STAND_INS = {
    "dpkg-query": r"""
        [ ! -e "$MACHINE/unreadable" ] || { echo "dpkg-query: error: parsing file 'status'" >&2; exit 2; }
        shift 3  # -W -f FORMAT
        status=0
        for package; do
            grep "^$package " "$MACHINE/states" || { echo "no packages found matching $package" >&2; status=1; }
        done
        exit $status
    """,
    "apt-get": r"""
        echo "apt-get $* (as $(id -u))" >>"$MACHINE/calls"
        case " $* " in
            *" update "*) exit 0 ;;
        esac
        echo "Reading package lists..."
        for file in 1 2 3 4; do echo "dlstatus:$file:$((file * 25)).0000:Retrieving file $file of 4" >&3; done
        echo "pmstatus:dpkg-exec:0.0000:Running dpkg" >&3
        echo "pmstatus:libfoo:5.5556:Unpacking libfoo (amd64)" >&3
        echo "pmstatus:libfoo:12.0000:Installing libfoo (amd64)" >&3
        echo "pmstatus:foo:66.6667:Configuring foo (amd64)" >&3
        [ ! -e "$MACHINE/apt-fails" ] || { echo "E: Unable to locate package bar"; exit 100; }
    """,
    # SUDO is "nopasswd", "password" (the password is "secret") or "refuse" (a user outside sudoers, whom sudo
    # refuses before it asks).
    "sudo": r"""
        echo "sudo: unable to resolve host machine: Name or service not known" >&2
        [ "$SUDO" != refuse ] || { echo "Sorry, user user may not run sudo on machine." >&2; exit 1; }
        if [ "$1" = -v ]; then
            stty -echo </dev/tty
            printf '[sudo] password for user: ' >/dev/tty
            read -r password </dev/tty
            stty echo </dev/tty
            echo >/dev/tty
            [ "$password" = secret ] || { echo "sudo: 1 incorrect password attempt" >&2; exit 1; }
            touch "$MACHINE/ticket"
            exit 0
        fi
        [ "$1" = -n ] && shift
        [ "$SUDO" = nopasswd ] || [ -e "$MACHINE/ticket" ] || { echo "sudo: a password is required" >&2; exit 1; }
        [ "$1" != -v ] || exit 0
        exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-
        ID=0 exec "$@"
    """,
    "id": 'echo "$ID"',
}


class Machine:
    def __init__(self, folder):
        self.folder = folder
        self.bin = folder / "bin"
        self.bin.mkdir()
        for tool in TOOLS:
            (self.bin / tool).symlink_to(shutil.which(tool))
        for name, body in STAND_INS.items():
            self.add(name, body)
        self.lock = folder / "lock"
        self.lock.touch()
        self.installed()

    def add(self, name, body):
        path = self.bin / name
        path.write_text("#!/bin/sh\n" + "\n".join(line.strip() for line in body.strip().splitlines()) + "\n")
        path.chmod(0o755)

    def remove(self, name):
        (self.bin / name).unlink()

    def installed(self, *packages):
        """dpkg's database: these packages installed, and every other one unknown to it."""
        (self.folder / "states").write_text("".join(f"{package} installed\n" for package in packages))

    def unreadable(self, unreadable=True):
        """dpkg's database, as dpkg-query fails to read it."""
        path = self.folder / "unreadable"
        if unreadable:
            path.touch()
        else:
            path.unlink(missing_ok=True)

    def failing_apt(self):
        (self.folder / "apt-fails").touch()

    @property
    def calls(self):
        path = self.folder / "calls"
        return path.read_text().splitlines() if path.exists() else []

    def script(self, lists, lock_wait, progress_interval=10):
        return (
            f"set -euo pipefail; source {ROOT}/scripts/environment.sh; dpkg_locks=({self.lock});"
            f" dpkg_lock_wait={lock_wait}; progress_interval={progress_interval};"
            f" install_packages {' '.join(map(str, lists))}"
        )

    def environment(self, user, sudo):
        return {"PATH": str(self.bin), "TMPDIR": os.environ.get("TMPDIR", "/tmp"), "LANG": "C.UTF-8",
                "MACHINE": str(self.folder), "ID": str(user), "SUDO": sudo}

    def install(self, *lists, user=0, sudo="nopasswd", lock_wait=5, progress_interval=10):
        """install_packages without a terminal: its status and what it wrote, standard error and output together."""
        result = subprocess.run(
            ["bash", "-c", self.script(lists, lock_wait, progress_interval)],
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL,
            encoding="utf-8",
            env=self.environment(user, sudo),
            start_new_session=True,  # with no terminal to control
            timeout=60,
        )
        return result.returncode, result.stdout

    def install_at_terminal(self, *lists, user, sudo, password):
        """install_packages at a terminal, where the password is typed when sudo asks for it."""
        pid, terminal = pty.fork()
        if pid == 0:
            environment = self.environment(user, sudo)
            os.execve(shutil.which("bash"), ["bash", "-c", self.script(lists, 5)], environment)
        shown = b""
        typed = False
        while select.select([terminal], [], [], 30)[0]:
            try:
                chunk = os.read(terminal, 4096)
            except OSError:  # the terminal closes when the program ends
                break
            if not chunk:
                break
            shown += chunk
            if not typed and b"password for" in shown:
                os.write(terminal, password.encode() + b"\n")
                typed = True
        _, status = os.waitpid(pid, 0)
        os.close(terminal)
        return os.waitstatus_to_exitcode(status), shown.decode().replace("\r\n", "\n")
