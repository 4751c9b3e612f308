"""The swept result and the report of a semi-trailer, against Shapely measuring the same distances alone."""

import math

from shapely.geometry import LineString, Point

import qorv_przejezdnosc_core as paths
from timing import Report

VEHICLE = "PN ciezarowy z naczepa"
KERB_SEGMENTS = 50


def spiral(count, offset=0.0):
    """It tightens all the way, so the off-tracking sets a record at every station: the search's worst case."""
    turns = (i / (count - 1) for i in range(count))
    return [((60 - 45 * t + offset) * math.cos(5 * t), (60 - 45 * t + offset) * math.sin(5 * t)) for t in turns]


def shapely_off_tracking(s):
    tracks = s["rear"], s["czlon"]["rear2"]
    return max(max(map(LineString([track[0], *s["front"]]).distance, map(Point, track))) for track in tracks)


def shapely_clearance(shapes, kerb):
    return min(map(LineString(kerb).distance, map(LineString, shapes)))


def measure(report, stations):
    path, kerb = spiral(stations), spiral(KERB_SEGMENTS + 1, offset=5)
    s = paths.swept(VEHICLE, path)
    assert s["meta"]["n"] == stations and math.isclose(s["off_tracking"], shapely_off_tracking(s))
    report.compare(
        f"swept, {stations:,} stations", lambda: paths.swept(VEHICLE, path), lambda: shapely_off_tracking(s), 1
    )

    bodies = zip(*(s["rogi"][corner] for corner in ("fl", "fr", "rr", "rl", "fl")))
    trailers = (outline["naczepa"] for outline in paths.sylwetka_pojazdu(s, range(stations)))
    shapes = [paths.obwiednia_polygon(s), *bodies, *trailers]
    assert f" {shapely_clearance(shapes, kerb):.2f} m" in paths.raport_zgodnosci(s, VEHICLE, 0.5, [kerb])[1][-1]
    report.compare(
        f"raport_zgodnosci, {stations:,} stations",
        lambda: paths.raport_zgodnosci(s, VEHICLE, 0.5, [kerb]),
        lambda: shapely_clearance(shapes, kerb),
        1,
    )


report = Report("Swept paths")
for stations in 1_000, 10_000:
    measure(report, stations)
report.finish()
