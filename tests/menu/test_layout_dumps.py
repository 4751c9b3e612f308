import json
import os
import winreg
from pathlib import Path

import pytest

import qorv_cui_core as backups
from support.menus import profile_file, set_value


def dump(number, path=None):
    return backups.odswiez_uklad(str(path or profile_file()), stamp=f"{number:02}")


def dumps():
    return sorted(os.listdir(backups.katalog_backup(profile_file())))


def test_every_kind_of_value_has_its_json_form():
    for name, data, kind in [
        ("ż", "Wstążka\0rest", winreg.REG_SZ),
        ("", "%HOME%", winreg.REG_EXPAND_SZ),
        ("q", 2**64 - 1, winreg.REG_QWORD),
        ("d", None, winreg.REG_DWORD),
        ("M", ["a", "b"], winreg.REG_MULTI_SZ),
        ("b", b"A\n\xff", winreg.REG_BINARY),
        ("n", b"", winreg.REG_NONE),
    ]:
        set_value(r"Mój\Workspaces", name, data, kind)
    set_value(r"Mój\Plotters", "unrelated", "")
    set_value(r"Pusty\Menus\Below", "too deep", "")
    assert Path(dump(1)).read_text("utf-8") == (
        '{"Mój": {"Workspaces": {"": "%HOME%", "M": ["a", "b"], "b": "b\'A\\\\n\\\\xff\'", "d": 0, "n": null, '
        '"q": 18446744073709551615, "ż": "Wstążka"}}}'
    )


def test_the_baseline_is_written_once_and_the_ring_follows_the_changes():
    set_value(r"A\Menus", "pop", "0")
    assert backups.zapewnij_uklad_baseline(profile_file()) is True and dump(10) is None
    for number in range(11, 18):
        set_value(r"A\Menus", "pop", str(number))
        assert number == 11 or dump(number - 1) is None  # the name is taken
        assert dump(number) and dump(99) is None
    assert backups.zapewnij_uklad_baseline(profile_file()) is False
    baseline = Path(backups.sciezka_uklad_baseline(profile_file()))
    assert baseline.read_text() == '{\n "A": {\n  "Menus": {\n   "pop": "0"\n  }\n }\n}'
    assert dumps() == [f"uklad-{stamp}.json" for stamp in (13, 14, 15, 16, 17, "baseline")]

    baseline.with_name("uklad-17.json").write_text("{ damaged")
    assert dump(1)  # and the clock was set back
    assert dumps() == [f"uklad-{stamp}.json" for stamp in ("01", 14, 15, 16, 17, "baseline")]


@pytest.mark.parametrize(
    "path, found",
    [
        ("Users/r2/AppData/Ardvenix/tolvaris/r27/pl-PL/support/vomt.cuix", True),
        (r"D\R27\\.\x\..\pl-PL\R28\en-US/vomt.cuix", True),
        ("R27a/pl-PL/R27", False),
    ],
)
def test_the_release_is_read_from_the_path(path, found):
    set_value(r"A\Menus", "pop", "0")
    assert bool(dump(1, path)) == found


def test_what_the_registry_withholds_is_left_out(host):
    assert dump(1) is None and not profile_file().parent.exists()
    set_value(r"A\Menus", "pop", "0")
    set_value(r"A\Toolbars", "bar", "1")
    host.fail("OpenKey", PermissionError(), skip=1, times=1)
    assert json.loads(Path(dump(1)).read_text()) == {"A": {"Toolbars": {"bar": "1"}}}
    host.fail("EnumValue")
    with pytest.raises(RuntimeError):
        dump(2)
    host.remove("winreg")
    assert backups.zapewnij_uklad_baseline(profile_file()) is False


def test_a_write_that_fails_leaves_no_dump(monkeypatch):
    set_value(r"A\Menus", "pop", "0")
    monkeypatch.delattr(os, "replace")
    for write in backups.zapewnij_uklad_baseline, lambda path: dump(1):
        with pytest.raises(AttributeError):
            write(profile_file())
    assert dumps() == []
