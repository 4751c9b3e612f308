"""The stair that a command drew last, in the coordinates of its block."""

import numpy as np

from support.host import ENTER

FLIGHT, DESCRIPTION, ENTRY, RAILING, SLAB, BREAK = 3, 2, 1, 4, 5, 8  # colours

# Each command with answers that keep all its defaults.
DEFAULT_RUNS = [
    ("QORV_SCHODY_RZUT", "0,0", "100,0", *[ENTER] * 5),
    ("QORV_SCHODY_LUK", "0,0", *[ENTER] * 6),
    ("QORV_SCHODY_PRZEKROJ", "0,0", *[ENTER] * 7),
    ("QORV_SCHODY_POCHYLNIA", "0,0", *[ENTER] * 4),
]


def xy(point):
    return tuple(np.round([point[0], point[1]], 3).tolist())


class Stair:
    def __init__(self, host):
        self.reference = [insert for insert in host.model if insert.dxf.name.startswith("QORV_")][-1]
        self.block = self.reference.block()

    def lines(self, colour):
        return [(xy(line.dxf.start), xy(line.dxf.end)) for line in self.block.query(f"LINE[color=={colour}]")]

    def outlines(self):
        return [[xy(point) for point in outline] for outline in self.block.query("LWPOLYLINE")]

    def texts(self):
        return {text.dxf.text: xy(text.dxf.insert) for text in self.block.query("TEXT")}

    @property
    def label(self):
        return self.block[-1].dxf
