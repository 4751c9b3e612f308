"""Every example runs as the documentation says, and none reports an error."""

import re
import subprocess
import sys

import pytest

from support.program import EXAMPLES

COMPLAINT = re.compile(r"BLAD|BŁĄD|FAIL|Anulowano|Niepoprawna odpowiedź")


@pytest.mark.parametrize("script", sorted(EXAMPLES.glob("*.txt")), ids=lambda script: script.stem)
def test_script(program, tmp_path, script):
    (tmp_path / "examples").symlink_to(EXAMPLES)  # scripts name files from the repository's root
    drawing = script.with_suffix(".dxf")
    done = program("--no-dialogs", *(["--open", drawing] if drawing.exists() else []), "--save", "out.png", script)
    assert (done.returncode, done.stderr) == (0, "")
    assert not COMPLAINT.search(done.stdout), done.stdout


@pytest.mark.parametrize("example", sorted(EXAMPLES.glob("*.py")), ids=lambda example: example.stem)
def test_library_example(tmp_path, example):
    done = subprocess.run([sys.executable, example, "out.png"], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    assert (tmp_path / "out.png").exists()
