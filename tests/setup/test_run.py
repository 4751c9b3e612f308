"""./run's help before anything is installed or built, and the build's own caches."""

import os
import shutil
import subprocess
from pathlib import Path

from support.machine import ROOT, Machine

HELP = ROOT / "standin" / "tolvaris" / "help.txt"


def test_the_help_is_the_stand_ins_own(program):
    result = program("--help", COLUMNS="80")
    assert result.returncode == 0
    # After a change of the options: COLUMNS=80 scripts/python -m tolvaris --help >standin/tolvaris/help.txt
    assert result.stdout == HELP.read_text()


def test_the_help_needs_nothing_installed_or_built(tmp_path):
    """On a machine that has nothing, in a checkout of only what the help needs."""
    machine = Machine(tmp_path)
    checkout = tmp_path / "checkout"
    for path in "run", "scripts/environment.sh", "standin/tolvaris/help.txt":
        (checkout / path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(ROOT / path, checkout / path)
    for option in "--help", "-h":
        environment = machine.environment(user=1000, sudo="")
        result = subprocess.run(
            [checkout / "run", option], capture_output=True, encoding="utf-8", env=environment, timeout=60
        )
        assert (result.returncode, result.stdout, result.stderr) == (0, HELP.read_text(), "")
    assert machine.calls == []


def test_the_compilers_cache_is_in_the_build():
    cache = Path(os.environ["QORV_BUILD"]) / "cache" / "ccache"
    assert any(path.is_file() for path in cache.rglob("*"))
