"""The suite's standard sets of layers. The full set takes every discipline, without a window to choose in."""

from pyvomt.pyqxrx import QxDb, qxdbWorkingDatabase, qxutPrintf
from pyvomt.pyqxrx.objects import is_free
from tolvaris.monitor import HostError, host_call

_W = "QORV_WSF"

# (colour, line weight in hundredths of a millimetre, subjects) by discipline
_DISCIPLINES = {
    "A": (7, 35, "sciany dzialowe okna drzwi schody dach stropy posadzki elewacje meble"),
    "K": (1, 50, "osie fundamenty slupy belki plyty zbrojenie"),
    "S": (4, 25, "woda kanalizacja ogrzewanie wentylacja gaz"),
    "E": (2, 25, "oswietlenie gniazda trasy rozdzielnice odgromowa"),
    "Z": (3, 25, "granice budynki drogi parkingi zielen skarpy warstwice sieci"),
    "O": (8, 18, "teksty wymiary rzedne kreskowanie symbole tabele ramka rzutnie"),
}

_SHORT = [
    (f"{code}-{subject}", colour, weight)
    for code, (colour, weight, subjects) in _DISCIPLINES.items()
    for subject in subjects.split()
]
_FULL_NAMES = [f"{name}-{state}".upper() for name, _, _ in _SHORT for state in ("istn", "proj", "rozb")]


def _create(database, wanted):
    layers = database.drawing.document.layers
    if not is_free(layers, QxDb.kForWrite):
        raise HostError("the layer table cannot be opened for write")
    missing = [layer for layer in wanted if not layers.has_entry(layer[0])]
    for name, colour, weight in missing:
        layers.add(name, color=colour, lineweight=weight)
    return len(missing), len(wanted) - len(missing)


@host_call()
def _utworz_short(database):
    return _create(database, _SHORT)


@host_call()
def _generuj():
    wanted = [(name, colour, 25) for colour, name in enumerate(_FULL_NAMES, start=1)]
    qxutPrintf("\nWarstwy branżowe: utworzono %d, istniało już %d." % _create(qxdbWorkingDatabase(), wanted))
