/*
 * Calls the road functions by name through the module and compares their results with figures
 * worked by hand. `selftest` builds one `Checks` from the module and hands it to each group in
 * turn; the groups share nothing else, so their order does not matter to the figures. Within a
 * group one result often feeds the next call: the banked surface goes into the pavement layers,
 * the culvert into the bill of quantities. Most comparisons allow for rounding, while counts and a
 * few exactly representable values are compared with ==.
 */
#include "terrain/road/selftest.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/arithmetic.hpp"
#include "terrain/checks.hpp"

namespace qorv::road {
namespace {

using terrain::blisko;
using terrain::Checks;

Points level_line() { return {{-5.0, 0.0}, {5.0, 0.0}}; }

// The comparison is exact, so a ring must repeat its first point and not merely come near it. A
// single point passes as closed.
bool is_closed(const Points& ring) { return ring.at(0) == ring.back(); }

/// Of a two-lane road of class G on an embankment, without shoulders.
Points bare_section(const Checks& test, const char* function, double slope_height) {
    // The function returns the points paired with a list; the list is dropped here.
    return test
        .run<std::pair<Points, py::list>>(function, "G", 2, "H_skarpy"_a = slope_height,
                                          "z_poboczem"_a = false)
        .first;
}

void check_sections(Checks& test) {
    const auto codes = test.run<py::list>("klasy_lista");
    test.chk("7 klas drogowych", codes.size() == 7, codes);

    // Point 0 is the axis and, with no shoulder, point 1 is the carriageway edge. One lane of 3.5
    // m falling at 2% gives y = -3.5 * 0.02 = -0.07.
    const Point edge = bare_section(test, "polprzekroj", 1.0).at(1);
    test.chk("G 1 pas polowa x=3,50", blisko(edge.x, 3.5), edge);
    test.chk_close("G spadek 2%% -> y=-0,07", edge.y, -0.07);

    const Points high = bare_section(test, "polprzekroj", 2.0);
    // The last two points bound the embankment slope. At 1:1.5 a height of 2 m runs out 2 * 1.5 =
    // 3 m sideways, so the difference is (3, -2).
    const Point slope = high.back() - high.at(high.size() - 2);
    test.chk("skarpa 1:1,5 H=2 -> dx=3,0 dy=-2,0", blisko(slope.x, 3.0) && blisko(slope.y, -2.0), slope);
    // For class A the slope depends on the height, so one height is tried on each side of the
    // change; class G is tried at the larger one. 3.0 and 1.5 are exact in binary, which lets ==
    // stand here.
    test.chk("A skarpa H=2 -> n=3", test.run<double>("skarpa_n", "A", 2.0) == 3.0);
    test.chk("A skarpa H=5 -> n=1,5", test.run<double>("skarpa_n", "A", 5.0) == 1.5);
    test.chk("G skarpa zawsze 1,5", test.run<double>("skarpa_n", "G", 5.0) == 1.5);

    const Points full = bare_section(test, "przekroj_pelny", 1.0);
    // The points run from left to right, so the first and the last are the two outer ends.
    const std::pair ends{full.at(0).x, full.back().x};
    test.chk("pelny przekroj symetryczny (x min = -x max)", blisko(ends.first, -ends.second), ends);
    // Both halves start at the axis point, so joining them must leave it in the line once. The
    // count compares exactly, and an axis point off by rounding would not be found.
    test.chk("os (0,0) obecna raz", std::ranges::count(full, Point{}) == 1);
}

void check_grades(Checks& test) {
    // The pair holds whether the grade is allowed and the limit it was held against. 7.5 is over
    // the standard limit of 7 but passes with `trudne` set.
    const auto verdict = [&](double grade, bool trudne) {
        return test.run<std::pair<bool, int>>("pochylenie_ok", 80, grade, trudne);
    };
    test.chk("Vp80 6%% ok", verdict(6.0, false).first);
    test.chk("Vp80 7,5%% zle (std)", !verdict(7.5, false).first);
    test.chk("Vp80 7,5%% ok (trudne)", verdict(7.5, true).first);
    test.chk("Vp80 limit std = 7", verdict(0.0, false).second == 7);
    test.chk_close("szer_jezdni G 2 pasy = 7,0 m", test.run<double>("szer_jezdni", "G", 2), 7.0);
}

void check_pavement(Checks& test) {
    // The axis point is searched for and not indexed, so the check does not depend on how many
    // points the crowned line has.
    const auto crowned = test.run<Points>("nawierzchnia_gorna", "G", 2);
    test.chk("daszkowy: os w (0,0)",
             std::ranges::any_of(crowned, [](Point p) { return blisko(p.x, 0.0) && blisko(p.y, 0.0); }));
    test.chk("daszkowy: krawedz nizej od osi", crowned.at(0).y < 0.0 && crowned.back().y < 0.0, crowned);

    const auto banked = test.run<Points>("nawierzchnia_gorna", "G", 2, "przechylka"_a = 5.0);
    // The line falls to the right, so first minus last is positive: 5% of 7 m is 0.35 m.
    test.chk_close("przechylka 5%% na W=7 -> roznica 0,35 m", banked.at(0).y - banked.back().y, 0.35);

    using Bands = std::vector<std::tuple<std::string, Points, double, double>>;
    const auto bands = test.run<Bands>("warstwy_konstrukcyjne", banked);
    test.chk_equal("4 warstwy konstrukcyjne", bands.size(), 4);
    test.chk("kazda warstwa = ring zamkniety",
             std::ranges::all_of(bands, [](const auto& band) { return is_closed(std::get<Points>(band)); }));
    test.chk_close("grubosc nawierzchni = 0,50 m", test.run<double>("grubosc_nawierzchni"), 0.5);
}

void check_earthworks(Checks& test) {
    // The last argument is the height, 2 m. The level line is 10 m wide and has no slopes, so fill
    // and cut must both give 10 * 2 = 20 m2.
    const auto area = [&](const Points& line, const char* kierunek) {
        return test.run<double>("pole_ziemne", line, kierunek, 2.0);
    };
    test.chk_close("pole nasypu H=2 na szer.10 = 20 m2", area(level_line(), "nasyp"), 20.0);
    test.chk_close("pole wykopu H=2 na szer.10 = 20 m2", area(level_line(), "wykop"), 20.0);
    // The area of a real section, slopes included, is checked only for its sign.
    const double embankment = area(bare_section(test, "przekroj_pelny", 2.0), "nasyp");
    test.chk("pole nasypu przekroju G > 0", embankment > 0.0, embankment);
}

void check_culverts(Checks& test) {
    using runtime::real;
    // A pipe centred at (0, -2) with an inner diameter of 1 m: the inner radius is 0.5, the bottom
    // lies at -2 - 0.5 = -2.5, and an outer radius of 0.62 leaves a wall of 0.12. Item 2 of each
    // circle is its radius.
    const auto pipe = test.run("przepust_rura", 0.0, -2.0, 1.0);
    test.chk_close("rura r_wewn = 0,50", real(runtime::item(pipe["swiatlo"], 2)), 0.5);
    test.chk_close("rura r_zewn = 0,62 (r_w+scianka)", real(runtime::item(pipe["obrys"], 2)), 0.62);
    test.chk_close("rura pole swiatla = pi*0,25", real(pipe["pole_swiatla"]), pi * 0.25);
    test.chk_close("rura dno_y = -2,5 (cy-r_w)", real(pipe["dno_y"]), -2.5);
    test.chk("rura swiatlo_ring zamkniety", is_closed(pipe["swiatlo_ring"].cast<Points>()));
    test.chk_close("pole_kola(0,5) = pi*0,25", test.run<double>("pole_kola", 0.5), pi * 0.25);

    // A box with its bottom at y = -3, 2 m wide and 1.5 m high inside: 2 * 1.5 = 3 m2, and the top
    // at -3 + 1.5 = -1.5.
    const auto box = test.run("przepust_ramka", 0.0, -3.0, 2.0, 1.5);
    const auto wall = box["obrys_ring"].cast<Points>();
    test.chk_close("ramka pole swiatla = 3,0 m2", real(box["pole_swiatla"]), 3.0);
    test.chk_close("ramka gora_y = -1,5 (dno+H)", real(box["gora_y"]), -1.5);
    // The first two points of the outer ring must be the ends of one horizontal side, left one
    // first. 2.5 is the inner 2 m plus a wall of 0.25 on either side.
    test.chk_close("ramka obrys szerszy o 2*scianke", wall.at(1).x - wall.at(0).x, 2.5);
    test.chk("ramka swiatlo_ring zamkniety", is_closed(box["swiatlo_ring"].cast<Points>()));
    test.chk("ramka obrys_ring zamkniety", is_closed(wall));
}

void check_quantities(Checks& test) {
    using runtime::real;
    using Bill = std::vector<py::dict>;
    const auto count_of = [](const Bill& bill, const char* jm) {
        return std::ranges::count(bill, jm,
                                  [](const py::dict& item) { return runtime::to_text(item["jm"]); });
    };
    // The first item must be the wearing course: 0.28 m3 per metre of road over 100 m makes 28 m3.
    // The sum of all layers, checked further down, is 7 m wide * 0.5 m thick * 100 m = 350 m3.
    const auto pavement = test.run<Bill>("pozycje_przedmiaru", "G", 2, "dlugosc"_a = 100.0);
    test.chk_close("przedmiar w.scieralna na_mb = 0,28", real(pavement.at(0)["na_mb"]), 0.28);
    test.chk_close("przedmiar w.scieralna ilosc 100 m = 28 m3", real(pavement.at(0)["ilosc"]), 28.0);
    test.chk_equal("przedmiar 4 warstwy nawierzchni", count_of(pavement, "m3"), 4);

    auto earth = test.run<Bill>("pozycje_przedmiaru", "G", 2, "kierunek"_a = "nasyp", "H"_a = 2.0,
                                "punkty"_a = level_line(), "dlugosc"_a = 100.0);
    // The bill also lists the pavement, so everything but the earthworks is removed before the
    // first item is read. That item is 10 m * 2 m * 100 m = 2000 m3.
    std::erase_if(earth, [](const py::dict& item) {
        return !runtime::to_text(item["opis"]).starts_with("Roboty ziemne");
    });
    test.chk_close("przedmiar roboty ziemne 100 m = 2000 m3", real(earth.at(0)["ilosc"]), 2000.0);
    test.chk_close("przedmiar suma nawierzchni = 350 m3", test.run<double>("przedmiar_suma", pavement, "m3"),
                   350.0);

    const auto pipe = test.run("przepust_rura", 0.0, -2.0, 1.0);
    // The culvert's own length is not an argument of `przepust_rura`, so it is added to the
    // returned dictionary before the bill is made. The road length is 1 m there, which keeps it
    // from being mistaken for the expected 12.
    pipe["dlugosc_przep"] = 12.0;
    const auto crossing =
        test.run<Bill>("pozycje_przedmiaru", "G", 2, "przepust"_a = pipe, "dlugosc"_a = 1.0);
    test.chk("przedmiar przepust: pozycja [szt]", count_of(crossing, "szt") > 0);
    test.chk_close("przedmiar przepust: dlugosc 12 m", test.run<double>("przedmiar_suma", crossing, "m"),
                   12.0);
}

void check_terrain(Checks& test) {
    // The ground is the plane z = 0.02x + 0.05y + 10, which linear interpolation reproduces
    // whichever way the points are joined into triangles.
    std::vector<Point3> plane;
    for (const double x : {0.0, 25.0, 50.0, 75.0, 100.0}) {
        for (const double y : {-10.0, 0.0, 10.0}) plane.push_back({x, y, 0.02 * x + 0.05 * y + 10.0});
    }
    using Height = std::optional<double>;
    using Line = std::vector<std::pair<double, Height>>;
    const Points axis{{0.0, 0.0}, {100.0, 0.0}};
    // The section is taken at 50 m along the axis, 3 m to either side in steps of 1 m, hence 7
    // samples. On the axis z = 0.02 * 50 + 10 = 11, and each metre of offset changes it by 0.05.
    // Positive offsets lie to the left of the axis direction, towards +y.
    const auto [line, meta] =
        test.run<std::pair<Line, py::dict>>("teren_poprzeczny", plane, axis, 50.0, 3.0, 1.0);
    // Offsets are looked up by exact value, which works because whole metres are exact doubles. An
    // offset that is absent reads as an empty height, and its check then fails without an
    // exception.
    std::map<double, Height> at_offset(line.begin(), line.end());

    const auto check_height = [&](const char* name, Height z, double expected) {
        test.chk(name, z && blisko(*z, expected), z);
    };
    test.chk_close("teren: km przyciety do 50", runtime::real(meta["km"]), 50.0);
    check_height("teren: z na osi = 11,0 (0,02*50+10)", meta["z_os"].cast<Height>(), 11.0);
    check_height("teren: offset 0 -> z=11,0", at_offset[0.0], 11.0);
    check_height("teren: offset +3 -> z=11,15", at_offset[3.0], 11.15);
    check_height("teren: offset -3 -> z=10,85", at_offset[-3.0], 10.85);
    test.chk_equal("teren: wszystkie probki w obrysie", runtime::to_int(meta["poza_obrysem"]), 0);
    test.chk_equal("teren: 7 probek (-3..3 co 1)", runtime::to_int(meta["probek"]), 7);
}

}  // namespace

runtime::SelfTest selftest(const runtime::Module& module) {
    Checks test(module);
    check_sections(test);
    check_grades(test);
    check_pavement(test);
    check_earthworks(test);
    check_culverts(test);
    check_quantities(test);
    check_terrain(test);
    return test;
}

}  // namespace qorv::road
