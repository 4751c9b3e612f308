"""The stand-in's straight skeleton, on which every hip roof in these tests rests."""

import cmath
import math

import pytest
import qorv_dach_core as core

from support.roofs import CROSS, L_SHAPE, RECTANGLE, T_SHAPE, U_SHAPE, rectangle

ROOT2 = math.sqrt(2)


@pytest.mark.parametrize(
    "outline, segments, length",
    [
        (RECTANGLE, 5, 16 * ROOT2 + 4),
        (rectangle(6, 6), 4, 12 * ROOT2),
        (L_SHAPE, 8, 12 * ROOT2 + 10),
        (T_SHAPE, 12, 22 * ROOT2 + 22.5),
        (U_SHAPE, 11, 12 * ROOT2 + 17),
        (CROSS, 16, 24 * ROOT2 + 16),
    ],
)
def test_the_skeleton_is_the_same_wherever_the_building_stands(outline, segments, length):
    for turn in range(0, 360, 7):
        moved = (complex(7_500_000.13, 5_800_000.77) + complex(*p) * cmath.rect(1, math.radians(turn)) for p in outline)
        points = [(p.real, p.imag) for p in moved][:: 1 if turn % 2 else -1]
        ridges = core.straight_skeleton(points)["ridges"]
        assert len(ridges) == segments
        assert sum(math.dist(*ends) for ends in ridges) == pytest.approx(length)
        assert set(points) <= {start for start, _ in ridges}
        assert core.waliduj_szkielet(points, ridges)["ok"]


def test_validation_finds_a_node_in_the_courtyard():
    assert core.waliduj_szkielet(U_SHAPE, [((3, 3), (5, 5))]) == {"ok": False, "reflex": 2, "bad": [(5, 5)]}
