"""./run as its user starts it, less the build."""

import os
import subprocess
import sys
from pathlib import Path

EXAMPLES = Path(__file__).parents[2] / "examples"


class Program:
    def __init__(self, folder):
        self.folder = folder

    def __call__(self, *arguments, script="", **environment):
        """`script` is typed at the terminal."""
        return subprocess.run(
            [sys.executable, "-m", "tolvaris", *map(str, arguments)],
            input=script,
            capture_output=True,
            encoding="utf-8",
            cwd=self.folder,
            env={**os.environ, **environment},
            timeout=300,
        )
