"""Menu files and registry profiles, laid out as the host has them."""

import os
import winreg
import zipfile
from pathlib import Path

PROFILES = r"Software\Ardvenix\Tolvaris\R27\pl-PL\Profiles"
EPOCH = 1_800_000_000


def profile_file(release="R27", locale="pl-PL"):
    return Path(os.environ["APPDATA"], "Ardvenix", "Tolvaris", release, locale, "support", "vomt.cuix")


def write_menu(path, version=0, size=52_224, member="Ribbon/Root.CUI"):
    """A healthy file of exactly that size. A higher version is a day younger."""
    path.parent.mkdir(parents=True, exist_ok=True)
    overhead = 98 + 2 * len(member)  # the two headers and the end record
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr(zipfile.ZipInfo(member), str(version).ljust(size - overhead))
    assert path.stat().st_size == size
    os.utime(path, (EPOCH + version * 86_400,) * 2)
    return path


def version_of(path):
    with zipfile.ZipFile(path) as archive:
        return int(archive.read(archive.namelist()[0]))


def damage(path):
    """Keeps the file's time, and so its place among the snapshots."""
    path = Path(path)
    time = path.stat().st_mtime
    path.write_bytes(b"NOTZIP")
    os.utime(path, (time, time))


def set_value(key, name, data, kind=winreg.REG_SZ, profiles=PROFILES):
    with winreg.CreateKey(winreg.HKEY_CURRENT_USER, rf"{profiles}\{key}") as opened:
        winreg.SetValueEx(opened, name, 0, kind, data)
