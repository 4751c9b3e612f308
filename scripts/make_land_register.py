"""Writes an invented village as land-register GML: python3 scripts/make_land_register.py examples/land_register.gml

It has the counts that qorv_gml_core expects of its reference sample. The village is laid out in metres along its
street and across it, then bent and turned into zone 7 of the national grid.
"""

import math
import random
import sys
from itertools import pairwise

UNIT = "146501_2.0007"
ORIGIN = (7_468_200, 5_791_400)
TURN = math.radians(14)
HALF_STREET = 6

chance = random.Random(7)


def to_grid(along, across):
    x, y = along + 0.07 * across, across + 0.0005 * (along - 150) ** 2
    return ORIGIN[0] + x * math.cos(TURN) - y * math.sin(TURN), ORIGIN[1] + x * math.sin(TURN) + y * math.cos(TURN)


class Balk:
    """The surveyed line between two strips, from the street outwards."""

    def __init__(self, along, side, depth, marks):
        depth += chance.uniform(-5, 5)
        self.points = [
            to_grid(along + (chance.uniform(-1, 1) if i else 0), side * (HALF_STREET + depth * i / (marks - 1)))
            for i in range(marks)
        ]
        self.along, self.side = along, side

    def at(self, fraction):
        place = fraction * (len(self.points) - 1)
        index = min(int(place), len(self.points) - 2)
        return tuple(a + (place - index) * (b - a) for a, b in zip(*self.points[index : index + 2]))

    def stretch(self, start, end):
        marks = [point for i, point in enumerate(self.points) if start < i / (len(self.points) - 1) < end]
        return [self.at(start), *marks, self.at(end)]


def cross_line(left, right, fraction_at, steps):
    """A line over a strip; `fraction_at(along)` says how far from the street it runs."""
    for t in (step / steps for step in range(1, steps)):
        fraction = fraction_at(left.along + t * (right.along - left.along))
        yield tuple(a + t * (b - a) for a, b in zip(left.at(fraction), right.at(fraction)))


def bands(left, right, cuts, steps=1):
    """The rings into which the cuts divide a strip."""
    for near, far in pairwise([lambda _: 0, *cuts, lambda _: 1]):
        yield [
            *left.stretch(near(left.along), far(left.along)),
            *cross_line(left, right, far, steps),
            *reversed(right.stretch(near(right.along), far(right.along))),
            *reversed(list(cross_line(left, right, near, steps))),
        ]


def field_edges(count):
    """Straight, and different in every strip; the first leaves room for a farmyard."""
    fractions = [0.3 + 0.7 * (i + chance.uniform(-0.3, 0.3)) / (count - 1) for i in range(count - 1)]
    return [lambda _, fraction=fraction: fraction for fraction in fractions]


def soil_edges(count):
    """Winding, and continuous from strip to strip."""
    return [lambda along, i=i: 0.3 + 0.7 * i / count + 0.04 * math.sin(along / 33 + 0.8 * i) for i in range(1, count)]


def house(left, right):
    along, width, depth = (left.along + right.along) / 2, chance.uniform(7, 10), chance.uniform(9, 12)
    corners = [(-width, 0), (width, 0), (width, depth + 7), (1, depth + 7), (1, depth), (-width, depth)]
    return [to_grid(along + u, left.side * (HALF_STREET + 6 + v)) for u, v in corners]


def village():
    north = [Balk(along, 1, 170, marks=8) for along in (0, 42, 78, 131, 170, 222, 258, 305)]
    south = [Balk(along, -1, 100, marks=4) for along in (0, 55, 98, 160, 204, 262, 305)]
    strips = [*pairwise(north), *pairwise(south)]
    street = [balk.points[0] for balk in north + south[::-1]]
    pond = [to_grid(129 + 14 * math.cos(i * math.tau / 12), -19 + 6 * math.sin(i * math.tau / 12)) for i in range(12)]

    parcels = [[ring] for strip in strips for ring in bands(*strip, [])] + [[street]]
    fields = [8] * 7 + [5] * 5 + [6]
    uses = [[[ring] for ring in bands(*strip, field_edges(count))] for strip, count in zip(strips, fields)]
    uses[9][0].append(pond)
    soils = [6] * 7 + [4] * 3 + [3] * 3
    classes = [[ring] for strip, count in zip(strips, soils) for ring in bands(*strip, soil_edges(count), steps=4)]
    yield from areas("EGB_KonturKlasyfikacyjny", "idKonturu", "KKL.", classes)
    yield from areas("EGB_KonturUzytkuGruntowego", "idUzytku", "UZ.", [*sum(uses, []), [street], [pond]])
    yield from areas("EGB_DzialkaEwidencyjna", "idDzialki", "", parcels)
    yield from areas("EGB_Budynek", "idBudynku", "BUD.", [[house(*strips[i])] for i in (0, 2, 3, 5, 7, 10, 11)])
    for number, point in enumerate((point for balk in north + south for point in balk.points), 1):
        position = f"<gml:pos>{positions([point])}</gml:pos>"
        yield member("EGB_PunktGraniczny", "idPunktu", f"P.{number}", "Point", position)


def positions(points):
    return " ".join(f"{north:.2f} {east:.2f}" for east, north in points)


def boundary(role, ring):
    closed = positions([*ring, ring[0]])
    return f"<gml:{role}><gml:LinearRing><gml:posList>{closed}</gml:posList></gml:LinearRing></gml:{role}>"


def areas(kind, id_element, prefix, polygons):
    for number, (outer, *holes) in enumerate(polygons, 1):
        rings = boundary("exterior", outer) + "".join(boundary("interior", hole) for hole in holes)
        yield member(kind, id_element, f"{prefix}{number}", "Polygon", rings)


def member(kind, id_element, number, shape, content):
    return (
        f"<gml:featureMember><{kind}><{id_element}>{UNIT}.{number}</{id_element}><geometria>"
        f'<gml:{shape} srsName="urn:ogc:def:crs:EPSG::2178">{content}</gml:{shape}>'
        f"</geometria></{kind}></gml:featureMember>\n"
    )


with open(sys.argv[1], "w", encoding="utf-8") as file:
    file.write('<?xml version="1.0" encoding="UTF-8"?>\n')
    file.write('<gml:FeatureCollection xmlns="ewidencjaGruntowIBudynkow:1.0"')
    file.write(' xmlns:gml="http://www.opengis.net/gml/3.2">\n')
    file.writelines(village())
    file.write("</gml:FeatureCollection>\n")
