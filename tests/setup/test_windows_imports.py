"""The check of what a module built for Windows imports (scripts/windows-imports), on scratch modules made here with
MinGW-w64, which scripts/windows-build installs: where it is missing, scripts/windows-build checks the same."""

import shutil
import subprocess

import pytest

from support.machine import ROOT

TOOLS = ["x86_64-w64-mingw32-gcc", "x86_64-w64-mingw32-dlltool", "x86_64-w64-mingw32-objdump"]
pytestmark = pytest.mark.skipif(not all(map(shutil.which, TOOLS)), reason="MinGW-w64 is not installed")

# Calls of Python's that take a FILE* or a descriptor, give one back, or leave errno for the caller to read.
CROSSING = """
    _Py_FdIsInteractive Py_FdIsInteractive PyOS_strtoul PyOS_strtol _PyObject_DebugMallocStats _PyDict_DebugMallocStats
    _PyFloat_DebugMallocStats _PyList_DebugMallocStats _PyTuple_DebugMallocStats _PyDebugAllocatorStats
    _PyObject_DebugTypeStats _Py_DumpASCII _Py_DumpDecimal _Py_DumpExtensionModules _Py_DumpHexadecimal
    _Py_DumpTraceback _Py_DumpTracebackThreads _Py_open _Py_open_noraise _Py_open_osfhandle _Py_read _Py_write
    _Py_write_noraise _Py_dup _Py_fstat _Py_fstat_noraise _Py_stat _Py_wfopen _Py_fopen_obj _PyRun_AnyFileObject
    _PyRun_SimpleFileObject PyRun_SimpleFile PyObject_AsFileDescriptor PyErr_SetFromErrno PyFile_NewStdPrinter
    _Py_get_osfhandle _Py_set_inheritable _Py_dg_strtod _PyLong_FileDescriptor_Converter
""".split()


@pytest.fixture(scope="module")
def scratch(tmp_path_factory):
    """scratch(NAMES): a module that imports those names from an import library of python311.dll's exports."""
    folder = tmp_path_factory.mktemp("windows")
    names = [line for line in (ROOT / "cmake/windows/python311-exports.txt").read_text().splitlines()
             if not line.startswith("#")]
    (folder / "python311.def").write_text("LIBRARY python311.dll\nEXPORTS\n" + "\n".join(names) + "\n")
    subprocess.run([TOOLS[1], "-d", folder / "python311.def", "-D", "python311.dll", "-l", folder / "libpython311.a"],
                   check=True, cwd=folder)

    def build(imported):
        source = folder / "scratch.c"
        source.write_text("".join(f"void {name}(void);\n" for name in imported)
                          + "__declspec(dllexport) void (*const qorv_scratch[])(void) = {"
                          + ", ".join(imported) + "};\n")
        module = folder / "scratch.pyd"
        subprocess.run([TOOLS[0], "-shared", "-o", module, source, f"-L{folder}", "-lpython311"], check=True)
        return subprocess.run([ROOT / "scripts/windows-imports", module], capture_output=True, encoding="utf-8")

    return build


def test_a_module_that_hands_a_file_a_descriptor_or_errno_across_fails_the_check(scratch):
    checked = scratch(CROSSING)
    assert checked.returncode == 1
    (line,) = checked.stdout.splitlines()
    said, names = line.split(": ", 1)
    assert said == "scratch.pyd imports what crosses between two C runtimes"
    assert sorted(names.split()) == sorted(CROSSING)


@pytest.mark.parametrize("name", ["_Py_FdIsInteractive", "PyOS_strtoul", "_Py_DumpTraceback", "_Py_fstat"])
def test_each_such_call_alone_fails_it(scratch, name):
    assert scratch(["PyLong_FromLong", name]).returncode == 1


def test_a_module_of_ordinary_calls_passes_it(scratch):
    checked = scratch(["PyLong_FromLong", "PyUnicode_FromStringAndSize", "PyErr_SetString", "PyOS_snprintf"])
    assert (checked.returncode, checked.stdout) == (0, "")
