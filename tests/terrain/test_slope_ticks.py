import math

import numpy as np
import pytest

import qorv_skarpa_core as slope

UPPER, LOWER = [(0, 10), (20, 10)], [(0, 4), (20, 4)]


def test_self_test(program, monkeypatch):
    finished = program("--main", "qorv_skarpa_core")
    assert (finished.returncode, finished.stdout) == (0, "SKARPA selftest: 6 OK / 0 FAIL\n")
    monkeypatch.setattr(slope, "resample_luk", lambda poly, odstep: poly)
    assert slope.selftest() == (5, 1, ["FAIL: resample co 1 na dl ~20", "SKARPA selftest: 5 OK / 1 FAIL"])


@pytest.mark.parametrize(
    "edge, spacing, samples",
    [
        ([(0, 0), (3, 0), (3, 0), (3, 2)], 2, [(0, 0), (2, 0), (3, 1), (3, 2)]),
        ([(0, 0), (2, 0)], 2, [(0, 0), (2, 0)]),
        ([(0, 0), (1.5, 0)], 2, [(0, 0)]),
        ([(1, 1), (1, 1)], 2, [(1, 1)]),
        ([[0, 0, 7], [3, 0, 8]], 0, [(0, 0, 7), (3, 0, 8)]),
        ([[1, 2, 3]], 2, [(1, 2, 3)]),
    ],
)
def test_resampling(edge, spacing, samples):
    assert slope.resample_luk(iter(edge), spacing) == samples


@pytest.mark.parametrize(
    "edge, spacing, error",
    [
        (UPPER, math.nan, ValueError),
        (UPPER, 1e-9, MemoryError),
        (UPPER, 1e-30, MemoryError),  # more steps than an integer holds
        ([(0, 0), (math.inf, 0)], 2, OverflowError),
        ([(0, 0, 0), (9, 0, 0)], 2, ValueError),
    ],
)
def test_bad_input_raises(edge, spacing, error):
    with pytest.raises(error):
        slope.generuj_kreski(edge, LOWER, spacing)


def test_length_and_nearest_point():
    corner = [(0, 0), (10, 0), (10, 10)]
    assert (slope.dlugosc(corner), slope.dlugosc([])) == (20, 0)
    assert [slope.najblizszy_na_polilinii(p, corner) for p in [(5, 5), (9, 5), (12, 14)]] == [(5, 0), (10, 5), (10, 10)]
    assert slope.najblizszy_na_polilinii((0, 0), [[1, 2, 3]]) == (1, 2, 3)
    assert slope.najblizszy_na_polilinii((0, 0), []) is None


@pytest.mark.parametrize(
    "options, ends", [({}, (4, 7.3)), ({"dlugosc_max": 2}, (8, 9.1)), ({"frac_krotka": 0.5, "dlugosc_max": 9}, (4, 7))]
)
def test_ticks_are_long_and_short_in_turn(options, ends):
    ticks = slope.generuj_kreski(UPPER, LOWER, 2.0, **options)
    assert np.allclose(ticks, [((2 * i, 10), (2 * i, ends[i % 2])) for i in range(11)])


def test_a_sample_without_a_tick_keeps_its_turn():
    assert slope.generuj_kreski([(0, 0), (4, 0)], [(2, 0)], 2) == [((0, 0), (2, 0)), ((4, 0), (2, 0))]
    assert slope.generuj_kreski(UPPER, [], 2) == slope.generuj_kreski([], LOWER, 2) == []
