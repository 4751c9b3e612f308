/*
 * Checks the module against cases whose answers follow from geometry, and gathers the outcomes in
 * one Checks. Most calls go through the published functions by their Python names, so the
 * conversions are tested along with the calculation. One straight sweep is made first and serves
 * both check_straight and check_results; the circle, the tables and the square have their own
 * data. The tables are read from the module as they are now, so an entry added by a caller is
 * checked too.
 */
#include "terrain/swept_path/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "common/arithmetic.hpp"
#include "common/text.hpp"
#include "terrain/checks.hpp"
#include "terrain/swept_path/conversions.hpp"

namespace qorv::swept_path {
namespace {

using runtime::real;
using terrain::blisko;
using terrain::Checks;

// Compares identity with Python's own True or False, so None or a merely truthy value does not
// pass.
bool is_exactly(const py::object& verdict, bool expected) { return verdict.is(py::bool_(expected)); }

/// Of the last 40 points, by when a track has settled on its circle about the origin.
double mean_radius(std::span<const Point> track) {
    // A shorter track is used whole.
    const auto settled = track.last(std::min<std::size_t>(track.size(), 40));
    double sum = 0.0;
    for (const Point p : settled) sum += length(p);
    return divide(sum, static_cast<double>(settled.size()));
}

// The path lies on the x axis, so a rear axle that follows without drifting keeps y at 0.
void check_straight(Checks& test, const py::object& s) {
    const double off = real(s["off_tracking"]);
    test.chk("prosta: off-tracking ~0", off < 0.05, off);
    test.chk("prosta: slad tylny na osi Y=0",
             std::ranges::all_of(s["rear"].cast<Points>(), [](Point p) { return blisko(p.y, 0.0); }));
}

void check_circle(Checks& test, double L) {
    constexpr double R = 30.0;
    Points pts;
    // A polyline of 136 points, with chords of about 1.05 m. At a krok of 0.3 each chord gives 4
    // pieces, so the 40 points that mean_radius takes cover roughly the last 20 degrees, long
    // after the start of the bend.
    for (int deg = 0; deg <= 270; deg += 2) pts.push_back(R * direction(radians(deg)));
    const auto drive = [&](const char* pojazd) { return test.run("swept", pojazd, pts, "krok"_a = 0.3); };

    const py::object s2 = drive("PP0 ciezarowy");
    // On a steady circle the vehicle's axis is tangent to the rear axle's circle, so R is the
    // hypotenuse and L a leg. An L of 5 m would give 29.58 m, and so an off-tracking of 0.42 m.
    const double r_tyl = mean_radius(s2["rear"].cast<Points>()), r_teor = checked_sqrt(R * R - L * L);
    test.chk(fmt::format("okrag: R_tyl ~ sqrt(R^2-L^2)={:.3f}", r_teor), blisko(r_tyl, r_teor, 0.15),
             std::pair(r_tyl, r_teor));
    const double off = real(s2["off_tracking"]), off_teor = R - r_teor;
    test.chk(fmt::format("okrag: off-tracking ~ R - R_tyl = {:.3f}", off_teor), blisko(off, off_teor, 0.3),
             std::pair(off, off_teor));
    // On the same circle R - sqrt(R^2 - L^2) grows with L, so the vehicle with the longer
    // wheelbase must cut in more.
    const double off_po = real(drive("PO osobowy")["off_tracking"]);
    test.chk("naczepa off-tracking > osobowy", off > off_po, std::pair(off, off_po));
    test.chk("rogi maja tyle punktow co front", py::len(s2["rogi"]["fl"]) == py::len(s2["front"]));

    const py::object s3 = drive("PN ciezarowy z naczepa");
    // A missing trailer becomes an empty track here, so that the next check can report it.
    const Points rear2 = read_trailer_tracks(s3).value_or(TrailerTracks()).rear2;
    test.chk("PN: slad naczepy istnieje", !rear2.empty());
    const double r_nacz = mean_radius(rear2), r1 = mean_radius(s3["rear"].cast<Points>());
    test.chk("naczepa scina bardziej niz os tylna ciagnika", r_nacz < r1, std::pair(r_nacz, r1));
}

void check_tables(Checks& test, const runtime::Module& module) {
    for (const py::handle nm : module.get("KORYTARZ")) {
        // The name comes from the table itself, so value() throws only if its entry is None.
        const Corridor radii = read_corridor(module, nm).value();
        test.chk(fmt::format("korytarz '{}': R_zewn>R_wewn", runtime::to_text(nm)),
                 radii.R_zewn > radii.R_wewn, std::pair(radii.R_zewn, radii.R_wewn));
    }
    test.chk_close("szer. korytarza PO = 7,75-4,85 = 2,90",
                   test.run<double>("szerokosc_korytarza", "PO osobowy"), 2.9);
    const auto verdict = [&](double inner, double outer) {
        // Item 0 is the verdict, item 1 the comment.
        return runtime::item(test.run("mie_w_korytarzu", "PO osobowy", inner, outer), 0);
    };
    // With the radii of 4.85 and 7.75 m named in the check above, 5 to 7 m lies inside, while 8 m
    // goes past the outer one.
    test.chk("mie_w_korytarzu: 5..7 w PO -> ok", is_exactly(verdict(5.0, 7.0), true));
    test.chk("mie_w_korytarzu: obwiednia poza R_zewn -> nie ok", is_exactly(verdict(5.0, 8.0), false));

    for (const auto& [nm, record] : py::dict(module.get("POJAZDY"))) {
        // The sum below covers the towing unit alone, so a vehicle with a trailer cannot be
        // compared this way.
        if (read_trailer(record)) continue;
        const Unit unit = read_unit(record);
        const double suma = unit.FO + unit.L + unit.RO, dl = real(record["dl"]);
        const std::string name = runtime::to_text(nm);
        test.chk(fmt::format("{}: FO+L+RO = dl {:.2f} m (pomiar spojny)", split_words(name).at(0), dl),
                 blisko(suma, dl, 0.05), std::pair(suma, dl));
    }
}

void check_square(Checks& test) {
    const Points kwadrat{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    test.chk_close("pole_wielokata 10x10 = 100", test.run<double>("pole_wielokata", kwadrat), 100.0);

    // The obstacle enters through the bottom edge at (5, 0) and ends inside the square.
    const py::object khit = test.run("kolizja", kwadrat, Obstacles{Points{{5, -1}, {5, 5}}});
    test.chk("kolizja: przeszkoda tnie ring -> kolizja",
             py::len(khit["kolizje"]) > 0 && is_exactly(khit["ok"], false));

    // A wall parallel to the right side of the square, so the clearance is x - 10: 10 m for the
    // wall at 20, and 1 m for the one at 11, which is short of the margin of 2.
    const auto wall_at = [&](double x) {
        return test.run("kolizja", kwadrat, Obstacles{Points{{x, 0}, {x, 10}}}, "margines"_a = 2.0);
    };
    const py::object kclear = wall_at(20.0), knear = wall_at(11.0);
    const double clearance = real(kclear["min_odleg"]);
    test.chk("kolizja: przeswit 10 m, margines 2 -> ok",
             runtime::truth(kclear["ok"]) && blisko(clearance, 10.0), clearance);
    test.chk("kolizja: przeswit 1 m < margines 2 -> nie ok", is_exactly(knear["ok"], false),
             real(knear["min_odleg"]));
}

void check_results(Checks& test, const py::object& s) {
    const auto ring = test.run<Points>("obwiednia_polygon", s);
    test.chk("obwiednia_polygon: ring domkniety i niepusty", ring.size() > 3 && ring.front() == ring.back());
    // The drive runs along x, so the height of the bounding box is the width of the strip.
    test.chk_close("obwiednia na prostej: szer. pasa ~ szer PK 2.55", bounds(ring).value_or(Box()).height(),
                   2.55, 0.1);

    const Points line{{0, 0}, {100, 0}};
    // At 0, 25, 50, 75 and 100 m: both ends count.
    test.chk_equal("pikietaz co 25 m na 100 m -> 5 znacznikow", py::len(test.run("pikietaz", line, 25.0)), 5);
    test.chk("dlugosc_sciezki 100 m", blisko(test.run<double>("dlugosc_sciezki", line), 100.0));

    const auto [rok, rlin] =
        test.run<std::pair<py::object, py::list>>("raport_zgodnosci", s, "PK smieciarka");
    // Only the form is checked: the verdict may be either value but must be a real bool, and the
    // three opening lines must be there.
    test.chk("raport_zgodnosci: linie + bool", rlin.size() > 2 && py::isinstance<py::bool_>(rok));
}

}  // namespace

runtime::SelfTest selftest(const runtime::Module& module) {
    Checks test(module);
    // 50 m in steps of 0.5 m, so 101 stations.
    const py::object s = test.run("swept", "PK smieciarka", Points{{0, 0}, {50, 0}}, "krok"_a = 0.5);
    check_straight(test, s);
    // L comes from the same table entry that the circle is driven with, so the expected radius
    // follows a changed table.
    check_circle(test, real(module.get("POJAZDY")["PP0 ciezarowy"]["L"]));
    check_tables(test, module);
    check_square(test);
    check_results(test, s);
    return test;
}

}  // namespace qorv::swept_path
