"""Hostile input, read in a process of its own: a loop in C++ cannot be interrupted, and a process's peak memory is
its own only from its start."""

import ast
import builtins
import os
import subprocess
import sys

# The sanitized build is instrumented and not optimised: its C++ runs some 25 times slower.
SLOWER = 30 if "ASAN_OPTIONS" in os.environ else 1

CHILD = """
import resource, sys, time
import {module} as library
arguments = eval(sys.argv[1], {{"inf": float("inf"), "nan": float("nan")}})
before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
start = time.monotonic()
raised = False
try:
    result = library.{function}(*arguments)
except Exception as error:
    result, raised = (type(error).__name__, str(error)), True
seconds = time.monotonic() - start
print(repr((result, seconds, (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - before) / 1024, raised)))
"""


def bounded(module, function, *arguments, seconds, megabytes):
    """The result of `module.function(*arguments)`, which must come within that time, in the plain build, and
    that growth of memory. An error that it raises is raised here again, as the same built-in type."""
    seconds *= SLOWER
    done = subprocess.run(
        [sys.executable, "-c", CHILD.format(module=module, function=function), repr(arguments)],
        capture_output=True,
        encoding="utf-8",
        timeout=seconds + 60,  # for the start of the process, the import and a loaded machine
    )
    assert done.returncode == 0, done.stderr
    result, took, grew, raised = ast.literal_eval(done.stdout.strip().splitlines()[-1])
    assert took < seconds, f"{function} took {took:.1f} s"
    assert grew < megabytes, f"{function} grew by {grew:.0f} MiB"
    if raised:
        name, message = result
        raise getattr(builtins, name)(message)
    return result
