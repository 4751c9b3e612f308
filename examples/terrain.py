"""From a point file in the national grid to contours, a profile, volumes and a road's bill of quantities.

python3 examples/terrain.py [PICTURE.png]
"""

import math
import random
import sys

import qorv_drogowe_core as road
import qorv_geo_core as geo

EAST, NORTH = 7_400_000, 5_500_000
AXIS = [(EAST + 15, NORTH + 25), (EAST + 130, NORTH + 60), (EAST + 225, NORTH + 140)]
CHAINAGE, ROAD_LEVEL = 66.0, 203.9


def point_file():
    """Two hills on 240 by 160 m, as a spreadsheet with Polish settings exports them."""
    rng = random.Random(1)
    rows = ["nr;X;Y;Z"]
    for number in range(1, 6001):
        x, y = rng.uniform(0, 240), rng.uniform(0, 160)
        z = 203 + 0.012 * x + 0.3 * math.sin(x / 13 + y / 17)
        for east, north, height, width in (65, 105, 11, 42), (175, 55, 8, 38):
            z += height * math.exp(-((math.hypot(x - east, y - north) / width) ** 2))
        rows.append(f"{number};{EAST + x:.2f};{NORTH + y:.2f};{z:.2f}".replace(".", ","))
    return "\n".join(rows)


def draw_plan(axes, contours, meta):
    for level, polylines in contours.items():
        colour = [c / 320 for c in geo.kolor_hipso((level - meta["zmin"]) / (meta["zmax"] - meta["zmin"]))]
        for polyline in polylines:
            axes.plot(*zip(*polyline), color=colour, linewidth=1.6 if level % 2 == 0 else 0.6)
    axes.plot(*zip(*AXIS), "r-.")
    axes.plot(*geo.probki_sciezki(AXIS, CHAINAGE)[0][1][1:], "ro")
    axes.ticklabel_format(useOffset=False, style="plain")
    axes.locator_params(nbins=5)
    axes.set(title="Warstwice co 0,5 m i oś drogi", aspect="equal")


def draw_section(axes, ground, line, labels):
    # The terrain line counts its offsets to the left, the section to the right.
    axes.plot([-offset for offset, z in ground], [z - ROAD_LEVEL for offset, z in ground], color="green")
    axes.plot(*zip(*line), color="black")
    for layer, (_, ring, _, _) in enumerate(road.warstwy_konstrukcyjne(road.nawierzchnia_gorna("G", 2))):
        axes.fill(*zip(*ring), color=str(0.2 + 0.2 * layer), linewidth=0)
    for x, y, text in labels:
        axes.text(x, y + 0.15, text, ha="center", fontsize=8)
    axes.set(title=f"Przekrój poprzeczny, km 0+{CHAINAGE:03.0f}", aspect="equal", ylim=(-0.8, 2.3))


def main():
    points, report = geo.parse_xyz_text(point_file())
    contours, meta = geo.buduj_warstwice(points, 0.5)
    profile, profile_meta = geo.profil_terenu(points, AXIS, 1.0)
    volumes = geo.kubatura(points, ROAD_LEVEL)
    print(f"{report['ok']} punktów, {meta['trojkaty']} trójkątów, {meta['poziomy']} poziomów")
    print(f"Oś: {profile_meta['dlugosc']:.2f} m, teren od {profile_meta['zmin']:.2f} do {profile_meta['zmax']:.2f}")
    print(f"Do rzędnej {ROAD_LEVEL:.2f}: wykop {volumes['wykop']:.0f} m3, nasyp {volumes['nasyp']:.0f} m3")

    ground, at_axis = road.teren_poprzeczny(points, AXIS, CHAINAGE, polszer=9.0)
    depth = at_axis["z_os"] - ROAD_LEVEL
    line, labels = road.przekroj_pelny("G", 2, H_skarpy=depth, kierunek="wykop")
    for item in road.pozycje_przedmiaru("G", 2, kierunek="wykop", H=depth, punkty=line, dlugosc=20.0):
        print(f"{item['opis']:<48}{item['ilosc']:9.2f} {item['jm']}")

    if len(sys.argv) > 1:
        from matplotlib.figure import Figure

        figure = Figure(figsize=(12, 6.6), layout="constrained")
        axes = figure.subplot_mosaic([["plan", "profile"], ["section", "section"]], height_ratios=(3, 2))
        draw_plan(axes["plan"], contours, meta)
        axes["profile"].plot(*zip(*profile), color="green")
        axes["profile"].plot(CHAINAGE, at_axis["z_os"], "ro")
        axes["profile"].set(title="Profil terenu w osi drogi")
        draw_section(axes["section"], ground, line, labels)
        figure.savefig(sys.argv[1], dpi=90)


main()
