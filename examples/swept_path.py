"""swept_path.py PICTURE.png: drives a semi-trailer round a corner between two kerbs, and draws what it sweeps."""

import math
import sys

from matplotlib.figure import Figure

import qorv_przejezdnosc_core as paths

VEHICLE = "PN ciezarowy z naczepa"


def corner(radius, centre=0.0):
    """Northwards, a quarter circle to the left, and on westwards."""
    angles = (math.radians(degrees) for degrees in range(0, 91, 2))
    bend = [(centre + radius * math.cos(a), centre + radius * math.sin(a)) for a in angles]
    return [(centre + radius, -20.0), *bend, (-26.0, centre + radius)]


path = corner(12)
kerbs = [corner(15), corner(12, centre=-3.5)]
sweep = paths.swept(VEHICLE, path)
ok, report = paths.raport_zgodnosci(sweep, VEHICLE, margines=0.5, przeszkody=kerbs)
print(*report, sep="\n")

figure = Figure(figsize=(8, 8), dpi=130)
axes = figure.add_axes((0, 0, 1, 1), aspect="equal")
axes.set_axis_off()
axes.fill(*zip(*paths.obwiednia_polygon(sweep)), color="#dbe9f6", label="pas zajętości ciągnika")
axes.plot(*zip(*sweep["front"]), "-.", color="tab:red", linewidth=0.8, label="oś przednia")
axes.plot(*zip(*sweep["rear"]), "--", color="tab:blue", linewidth=0.8, label="oś tylna")
axes.plot(*zip(*sweep["czlon"]["rear2"]), "--", color="tab:green", linewidth=0.8, label="oś naczepy")
for kerb in kerbs:
    axes.plot(*zip(*kerb), color="grey", linewidth=2.5)

marks = paths.pikietaz(path, 15)
stations = [min(range(sweep["meta"]["n"]), key=lambda i: math.dist(sweep["front"][i], at)) for at, _, _ in marks]
for outline in paths.sylwetka_pojazdu(sweep, stations):
    for shape in outline["obrys"], outline["detal"], outline["naczepa"]:
        axes.plot(*zip(*shape), color="black", linewidth=1)
    for wheel in outline["kola"]:
        axes.fill(*zip(*wheel), color="black")

axes.text(-26, -8, "\n".join(report), family="monospace", fontsize=9, verticalalignment="top")
axes.legend(loc="lower left", frameon=False, borderaxespad=3)
figure.savefig(sys.argv[1])
