"""The 38 modules as the host meets them: installed in one folder, loaded together or alone."""

import fcntl
import json
import os
import random
import subprocess
import sys
from pathlib import Path

import pytest

BUILD = Path(os.environ["QORV_BUILD"])
STAND_INS = [BUILD / "standin", Path(__file__).parents[2] / "standin"]

LIBRARIES = """
    qorv_rynek qorv_schody_dane_PL qorv_schody_dane_RO qorv_schody_dane_DE qorv_geom_dxf qorv_geo_core
    qorv_drogowe_core qorv_przejezdnosc_core qorv_skarpa_core qorv_stereo70 qorv_gml_core qorv_budynki3d_core
    qorv_akustyka_core qorv_akustyka_dane qorv_cui_core
""".split()

# Each command module, and the modules of the suite without which it does not load.
COMMAND_MODULES = {
    "qorv_schody_impl": ["qorv_teksty", "qorv_schody_core", "qorv_schody_dane_PL"],
    "qorv_dach_impl": ["qorv_teksty"],
    "qorv_pola_impl": ["qorv_teksty"],
    "qorv_pomiar_impl": ["qorv_teksty"],
    "qorv_tabelka_impl": [],
    "qorv_formatka_impl": ["qorv_teksty"],
    "qorv_pn_impl": ["qorv_teksty"],
    "qorv_rzedne_impl": [],
    "qorv_podzialka_impl": ["qorv_teksty"],
    "qorv_granica_impl": [],
    "qorv_rzut_impl": ["qorv_teksty"],
    "qorv_skarpa_impl": ["qorv_teksty", "qorv_skarpa_core"],
    "qorv_georaster_impl": ["qorv_teksty"],
    "qorv_gml_impl": ["qorv_gml_core"],
    "qorv_slonce_impl": ["qorv_teksty"],
    "qorv_akustyka_impl": ["qorv_akustyka_core", "qorv_akustyka_dane"],
    "qorv_znw_impl": ["qorv_teksty"],
    "qorv_odswiez_impl": ["qorv_reaktywne_core"],
    "qorv_wss_impl": ["qorv_teksty", "qorv_warstwy_std_core"],
    "qorv_wsf_impl": ["qorv_teksty", "qorv_warstwy_std_core"],
    "qorv_cui_impl": ["qorv_teksty"],
    "qorv_diag_impl": [],
    "qorv_debug_impl": [],
}

GLOBAL_NAMES = {
    "QORV_SCHODY_RZUT": "QORV_STAIRS_PLAN",
    "QORV_SCHODY_LUK": "QORV_STAIRS_ARC",
    "QORV_SCHODY_PRZEKROJ": "QORV_STAIRS_SECTION",
    "QORV_SCHODY_POCHYLNIA": "QORV_RAMP",
    "QORV_SCHODY_TEST": "QORV_STAIRS_TEST",
    "QORV_SCHODY": "QORV_STAIRS",
    "QORV_DACH": "QORV_ROOF",
    "QORV_DACH_TEST": "QORV_ROOF_TEST",
    "QORV_POLA": "QORV_AREAS",
    "QORV_TABELKA": "QORV_TABELKA",
    "QORV_TABELKA_LOGO": "QORV_TABELKA_LOGO",
    "QORV_GEORASTER": "QORV_GEORASTER",
    "QORV_POMIAR": "QORV_MEASURE",
    "QORV_RZEDNE": "QORV_LEVEL",
    "QORV_RZEDNE_AKTUALIZUJ": "QORV_LEVEL_UPDATE",
    "QORV_RZEDNE_TEST": "QORV_RZEDNE_TEST",
    "QORV_PN": "QORV_PN",
    "QORV_STRZALKA_GALERIA": "QORV_STRZALKA_GALERIA",
    "QORV_PN_TEST": "QORV_PN_TEST",
    "QORV_PODZIALKA": "QORV_PODZIALKA",
    "QORV_PODZIALKA_TEST": "QORV_PODZIALKA_TEST",
    "QORV_GRANICA": "QORV_BOUNDARY",
    "QORV_AKUSTYKA": "QORV_ACOUSTICS",
    "QORV_AKUSTYKA_TEST": "QORV_ACOUSTICS_TEST",
    "QORV_SLONCE": "QORV_SUNPATH",
    "QORV_FORMATKA": "QORV_FORMATKA",
    "QORV_CUI": "QORV_REPAIRCUI",
    "QORV_SKARPA": "QORV_SLOPE_MARKS",
    "QORV_SKARPA_TEST": "QORV_SLOPE_MARKS_TEST",
    "QORV_ZNW": "QORV_RENAMELAYERS",
    "QORV_RZUT": "QORV_PROJECTION_SYMBOL",
    "QORV_GML": "QORV_IMPORTGML",
    "QORV_ODSWIEZ_AUTO": "QORV_REFRESH_AUTO",
    "QORV_ODSWIEZ": "QORV_REFRESH",
    "QORV_DIAG": "QORV_DIAG",
    "QORV_WSS": "QORV_LAYERSTD_SHORT",
    "QORV_WSF": "QORV_LAYERSTD_FULL",
    "QORV_DEBUG": "QORV_DEBUG",
}

LOAD_AND_LIST = """
import importlib, json, sys
for name in sys.argv[1:]:
    importlib.import_module(name)
from tolvaris.session import session
print(json.dumps({name: [c.local_name, c.global_name, c.group_name] for name, c in session.commands.items()}))
"""


@pytest.fixture(scope="session")
def installed(tmp_path_factory, worker_id):
    """Installed once a run: the workers share the folder above their own, and the first one installs."""
    shared = tmp_path_factory.getbasetemp()
    if worker_id != "master":
        shared = shared.parent
    folder = shared / "installed"
    with open(shared / "installed.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not folder.exists():
            partial = shared / "installing"
            subprocess.run(["cmake", "--install", BUILD, "--prefix", partial], check=True, capture_output=True)
            partial.rename(folder)
    return folder


def python(code, arguments, path):
    """Runs in a process that must end cleanly, and gives its output."""
    environment = {**os.environ, "PYTHONPATH": os.pathsep.join(map(str, path))}
    done = subprocess.run([sys.executable, "-c", code, *arguments], env=environment, capture_output=True, text=True)
    assert (done.returncode, done.stderr) == (0, "")
    return done.stdout


def test_the_installation_is_the_modules_and_refers_to_no_build_folder(installed):
    files = list(installed.rglob("*"))
    assert sorted(file.name.partition(".")[0] for file in files) == sorted([*LIBRARIES, *COMMAND_MODULES])
    linkage = subprocess.run(["readelf", "--dynamic", *files], check=True, capture_output=True, text=True).stdout
    assert "(NEEDED)" in linkage and "PATH)" not in linkage and "libqorv" not in linkage


@pytest.mark.parametrize("seed", range(3))
def test_all_load_in_any_order_and_register_every_command(installed, seed):
    modules = random.Random(seed).sample([*LIBRARIES, *COMMAND_MODULES], 38)
    registered = json.loads(python(LOAD_AND_LIST, modules, [installed, *STAND_INS]))
    assert registered == {name: [*names, "QORV"] for names in GLOBAL_NAMES.items() for name in names}


@pytest.mark.parametrize("library", LIBRARIES)
def test_a_library_loads_with_nothing_beside_it(installed, tmp_path, library):
    (file,) = installed.glob(f"{library}.*")
    (tmp_path / file.name).hardlink_to(file)  # alone in its folder, at no cost in disk
    assert python(f"import {library}", [], [tmp_path]) == ""


@pytest.mark.parametrize("module, needs", COMMAND_MODULES.items())
def test_a_command_module_needs_exactly_its_own_imports(host, module, needs):
    stand_ins = {file.name.partition(".")[0] for folder in STAND_INS for file in folder.glob("qorv_*")}
    host.remove("win32com.client", "winreg", *({*stand_ins, *LIBRARIES, *COMMAND_MODULES} - {module, *needs}))
    host.reload(module)

    for need in "pyvomt.pyqxrx", *needs:
        with pytest.MonkeyPatch.context() as patch, pytest.raises(ImportError):
            patch.setitem(sys.modules, need, None)
            host.reload(module)
