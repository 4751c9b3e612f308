"""The suite's hours of sunshine at a point on level ground among upright prisms."""

import datetime
import math

from tolvaris.monitor import host_call

STEPS_PER_HOUR = 12


def _sun(latitude, day_of_year, hour):
    """The unit vector towards the sun at a solar time: east, north, up."""
    declination = math.radians(23.45) * math.sin(math.tau * (284 + day_of_year) / 365)
    hour_angle = math.radians(15 * (hour - 12))
    along_axis, to_meridian = math.sin(declination), math.cos(declination) * math.cos(hour_angle)
    return (
        -math.cos(declination) * math.sin(hour_angle),
        along_axis * math.cos(latitude) - to_meridian * math.sin(latitude),
        along_axis * math.sin(latitude) + to_meridian * math.cos(latitude),
    )


def _hides(footprint, height, point, sun):
    """Whether the ray from the point to the sun meets a wall."""
    east, north, up = sun
    corners = [(x - point[0], y - point[1]) for x, y in footprint]
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        side_a, side_b = east * ay - north * ax, east * by - north * bx
        if side_a * side_b <= 0 and side_a != side_b:
            reach = (ax * by - ay * bx) / (side_b - side_a)
            if 0 < reach * up < height:
                return True
    return False


@host_call()
def godziny_naslonecznienia(punkt, przeszkody, szerokosc, miesiac, dzien, od, do):
    day_of_year = datetime.date(2025, miesiac, dzien).timetuple().tm_yday
    hours = (od + (step + 0.5) / STEPS_PER_HOUR for step in range(round((do - od) * STEPS_PER_HOUR)))
    suns = (_sun(math.radians(szerokosc), day_of_year, hour) for hour in hours)
    lit = sum(sun[2] > 0 and not any(_hides(*prism, punkt, sun) for prism in przeszkody) for sun in suns)
    return {"godziny": lit / STEPS_PER_HOUR}
