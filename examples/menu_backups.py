"""menu_backups.py FOLDER: takes a made-up menu file through backup, damage and restore in that folder."""

import sys
import zipfile
from pathlib import Path

import qorv_cui_core as backups


def save_menu(path, buttons):
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr("RibbonRoot.cui", "<Button/>" * buttons)


active = Path(sys.argv[1], "vomt.cuix")
active.parent.mkdir(parents=True, exist_ok=True)

save_menu(active, 20_000)
backups.zapewnij_baseline(active)
for day in 1, 2, 3:
    save_menu(active, 20_000 + 500 * day)
    backups.odswiez(active, f"2027010{day}-080000")

active.write_bytes(active.read_bytes()[:4096])
print("healthy after the damage:", backups.zdrowy(active))
for version in backups.wersje(active):
    print(f"  {Path(version['sciezka']).name:28} {version['rozmiar']:7} B  {version['typ']}")
print("restore:", backups.przywroc(active, backups.najnowszy_zdrowy(active)))
print("healthy now:", backups.zdrowy(active))
