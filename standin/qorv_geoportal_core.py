"""The suite's conversions between coordinate systems."""

import functools

from pyproj import Transformer

from tolvaris.monitor import host_call


@functools.cache
def _transformer(source, target):
    return Transformer.from_crs(source, target, always_xy=True)


@host_call()
def przelicz(easting, northing, source, target):
    return _transformer(source, target).transform(easting, northing, errcheck=True)
