"""The set-up's install of Debian packages: it says what is missing and how it gets root rights before anything asks
for a password, shows the install's progress, and takes nothing for missing while dpkg is busy."""

import fcntl
import os
import re
import threading
import time

import pytest

from support.machine import Machine

MISSING = ["Missing Debian packages, 2:", "    Building: foo", "    Tests: baz"]
PROGRESS = [
    "Packages: updating the lists of packages",
    "Packages: downloading, 25 %: Retrieving file 1 of 4",
    "Packages: downloading, 50 %: Retrieving file 2 of 4",
    "Packages: downloading, 75 %: Retrieving file 3 of 4",
    "Packages: downloading, 100 %: Retrieving file 4 of 4",
    "Packages: setting up, 5 %: Unpacking libfoo (amd64)",
    "Packages: setting up, 12 %: Installing libfoo (amd64)",
    "Packages: setting up, 66 %: Configuring foo (amd64)",
]
AS_ROOT = "    apt-get install --no-install-recommends foo baz"


@pytest.fixture
def machine(tmp_path):
    machine = Machine(tmp_path)
    machine.installed("bar")
    return machine


@pytest.fixture
def packages(tmp_path):
    path = tmp_path / "packages.txt"
    path.write_text("# Building\nfoo\nbar\n\n# Tests\nbaz")  # a last line without its newline counts too
    return path


def installs(machine):
    return [call for call in machine.calls if " install " in call]


@pytest.mark.parametrize("user", [0, 1000], ids=["root", "sudoer without password"])
def test_the_missing_packages_are_named_then_installed_with_progress(machine, packages, user):
    status, shown = machine.install(packages, user=user, sudo="nopasswd")
    *lines, last = shown.splitlines()
    assert status == 0, shown
    assert lines == MISSING + PROGRESS
    assert re.fullmatch(r"Packages: installed, in \d+ s", last)
    assert installs(machine) == [
        "apt-get -o APT::Status-Fd=3 -o DPkg::Lock::Timeout=5 install -y -q --no-install-recommends foo baz (as 0)"
    ]


SILENT_APT = r"""
    echo "apt-get $* (as $(id -u))" >>"$MACHINE/calls"
    case " $* " in
        *" update "*) sleep 2.5; exit 0 ;;
    esac
    echo "pmstatus:libfoo:5.5556:Unpacking libfoo (amd64)" >&3
    echo "pmstatus:libfoo:7.0000:Installing libfoo (amd64)" >&3
    sleep 2.5
    echo "pmstatus:foo:93.3333:Installed foo (amd64)" >&3
    sleep 2.5
"""


def test_a_silent_phase_gets_a_line_at_each_interval(machine, packages):
    """apt may set up its last tenth for half a minute without a word: the set-up says that it is still at work."""
    machine.add("apt-get", SILENT_APT)
    status, shown = machine.install(packages, progress_interval=1)
    assert status == 0, shown
    lines = shown.splitlines()[len(MISSING) :]

    def silence(text):
        """The lines that a silence of 2.5 s gets, one a second, after `text` was the last that was said."""
        at = lines.index(text) + 1
        heartbeats = []
        while at < len(lines) and "still working" in lines[at]:
            heartbeats.append(lines[at])
            at += 1
        return heartbeats

    # The seconds count from apt's last news. The 7 % came a moment after the 5 % that was shown, later still on a
    # busy machine, so its first line may say 0 s; the others are counted from the line that was shown.
    for text, phase, first in [
        ("Packages: updating the lists of packages", "Packages: updating the lists of packages", 1),
        ("Packages: setting up, 5 %: Unpacking libfoo (amd64)", "Packages: setting up, 7 %", 0),
        ("Packages: setting up, 93 %: Installed foo (amd64)", "Packages: setting up, 93 %", 1),
    ]:
        heartbeats = silence(text)
        assert 1 <= len(heartbeats) <= 3, shown
        assert all(re.fullmatch(rf"{re.escape(phase)}: still working, \d+ s", line) for line in heartbeats), shown
        seconds = [int(line.split()[-2]) for line in heartbeats]
        # A second at least lies between two of these lines, so each says a greater count than the one before.
        assert seconds == sorted(set(seconds)) and seconds[0] >= first, shown
    assert [line for line in lines if "still working" not in line][:-1] == [
        "Packages: updating the lists of packages",
        "Packages: setting up, 5 %: Unpacking libfoo (amd64)",
        "Packages: setting up, 93 %: Installed foo (amd64)",
    ]
    assert re.fullmatch(r"Packages: installed, in \d+ s", lines[-1])


def test_nothing_is_said_or_run_when_nothing_is_missing(machine, packages):
    machine.installed("foo", "bar", "baz")
    assert machine.install(packages, user=1000, sudo="password") == (0, "")
    assert machine.calls == []


def test_a_sudoer_is_told_why_before_sudo_asks_for_the_password(machine, packages):
    status, shown = machine.install_at_terminal(packages, user=1000, sudo="password", password="secret")
    assert status == 0, shown
    told = "Missing Debian packages, 2:\n    Building: foo\n    Tests: baz\n"
    assert shown.startswith(told + "Installing them needs root rights: sudo asks for your password.\n[sudo] password")
    assert PROGRESS[-1] in shown
    assert len(installs(machine)) == 1 and installs(machine)[0].endswith("foo baz (as 0)")


def test_a_user_outside_sudoers_is_told_that_someone_with_root_rights_runs_the_line(machine, packages):
    refusal = "sudo gives no root rights: Sorry, user user may not run sudo on machine."
    told = MISSING + [f"{refusal} Someone with root rights runs this line, as root:", AS_ROOT, ""]
    assert machine.install(packages, user=1000, sudo="refuse") == (1, "\n".join(told))
    assert machine.calls == []


def test_a_wrong_password_gives_the_line_too(machine, packages):
    status, shown = machine.install_at_terminal(packages, user=1000, sudo="password", password="wrong")
    assert status == 1
    assert shown.endswith(
        "[sudo] password for user: \nsudo gives no root rights: 1 incorrect password attempt. Run this again for"
        f" another try, or someone with root rights runs this line, as root:\n{AS_ROOT}\n"
    )
    assert machine.calls == []


@pytest.mark.parametrize(
    "sudo, explanation, line",
    [
        (
            None,
            "Installing them needs root rights, and there is no sudo. Someone with root rights runs this line, as root:",
            AS_ROOT,
        ),
        (
            "password",
            "Installing them needs root rights: sudo needs a password, and there is no terminal to ask for it. At a"
            " terminal, this line installs them:",
            "    sudo apt-get install --no-install-recommends foo baz",
        ),
    ],
    ids=["no sudo", "no terminal"],
)
def test_without_root_rights_the_line_is_given(machine, packages, sudo, explanation, line):
    if sudo is None:
        machine.remove("sudo")
    assert machine.install(packages, user=1000, sudo=sudo or "") == (1, "\n".join(MISSING + [explanation, line, ""]))
    assert machine.calls == []


def test_a_failed_install_shows_apts_output(machine, packages):
    machine.failing_apt()
    status, shown = machine.install(packages)
    assert status == 1
    assert shown.endswith(
        "Reading package lists...\nE: Unable to locate package bar\n"
        f"The packages could not be installed; apt's output is above. This line installs them:\n{AS_ROOT}\n"
    )


@pytest.fixture
def held_lock(machine):
    """dpkg's lock, held by this process as another apt-get would hold it."""
    with machine.lock.open("r+") as lock:
        fcntl.lockf(lock, fcntl.LOCK_EX)
        yield lock


def test_while_dpkg_stays_busy_nothing_is_taken_for_missing(machine, packages, held_lock):
    started = time.monotonic()
    status, shown = machine.install(packages, lock_wait=2)
    holder = rf"\S+ \(process {os.getpid()}\)"
    assert status == 1
    assert re.fullmatch(
        rf"The package manager is busy: {holder} is changing the packages. Waiting for it, up to 2 s, before"
        rf" anything is taken for missing.\nThe package manager is still busy. Run this again when {holder} has"
        r" finished.\n",
        shown,
    )
    assert 1 <= time.monotonic() - started < 10  # the shell counts whole seconds
    assert machine.calls == []


@pytest.mark.parametrize("unreadable", [False, True], ids=["not installed", "unreadable"])
def test_what_dpkg_installs_while_it_is_waited_for_is_not_missing(machine, packages, held_lock, unreadable):
    machine.unreadable(unreadable)

    def finish():
        time.sleep(1.5)
        machine.installed("foo", "bar", "baz")
        machine.unreadable(False)
        fcntl.lockf(held_lock, fcntl.LOCK_UN)

    other = threading.Thread(target=finish)
    other.start()
    status, shown = machine.install(packages, lock_wait=30)
    other.join()
    assert status == 0
    assert shown.startswith("The package manager is busy:") and len(shown.splitlines()) == 1
    assert machine.calls == []


def test_an_unreadable_database_is_an_error_while_dpkg_is_idle(machine, packages):
    machine.unreadable()
    assert machine.install(packages) == (1, "dpkg's database cannot be read: dpkg-query fails.\n")
    assert machine.calls == []
