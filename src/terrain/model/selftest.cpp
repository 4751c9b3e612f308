/*
 * Runs the module's functions by name on small inputs and compares the results with values worked
 * out by hand. Most surfaces are a ramp z = x, a cone or a flat square, so that a level, a height,
 * a volume or a slope follows from plain geometry. The groups of checks share nothing but the
 * `Checks` object, which `selftest` passes to each in turn and finally returns as the result.
 */
#include "terrain/model/selftest.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "terrain/checks.hpp"
#include "terrain/model/contours.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain {
namespace {

using Cloud = std::vector<Point3>;
using Triangles = std::vector<Triangle>;
using ContourResult = std::pair<std::map<double, std::vector<Points>>, py::dict>;
using Sample = std::pair<double, std::optional<double>>;
using ProfileResult = std::pair<std::vector<Sample>, py::dict>;

// The centre must stay last: the triangulation check looks for it as vertex 4.
Points square_with_centre() { return {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}; }
Points section_line() { return {{0, 5}, {10, 5}}; }

/// The plane z = x over the whole numbers from 0 to `last`.
Cloud ramp(double last = 10) {
    // Both ends are included: `last` = 4 gives 5 x 5 = 25 points, and the default gives 121 over a
    // 10 x 10 square.
    Cloud points;
    for (double x = 0; x <= last; ++x) {
        for (double y = 0; y <= last; ++y) points.push_back({x, y, x});
    }
    return points;
}

// Step 1, side 10, apex height 10: the apex is the grid point (5, 5), and the height elsewhere is
// 10 less the distance from it.
Cloud cone(const Checks& test) { return test.run<Cloud>("stozek_wzorcowy", 1.0, 10, 10.0); }

// A full triangulation of n points, h of them on the outline, has 2n - 2 - h triangles: 10 - 2 - 4
// = 4 for the square with its centre, and 50 - 2 - 16 = 32 for the 5 x 5 grid.
void check_triangulation(Checks& test) {
    const auto fan = test.run<Triangles>("delaunay", square_with_centre());
    test.chk_equal("Delaunay kwadrat+srodek = 4 trojkaty", fan.size(), 4);
    test.chk("kazdy trojkat zawiera srodek",
             std::ranges::all_of(fan, [](const Triangle& t) { return std::ranges::count(t, 4u) > 0; }));
    test.chk_equal("Delaunay 5x5 = 32 trojkaty (Euler)",
                   test.run<Triangles>("delaunay", plan_of(ramp(4))).size(), 32);
}

/// The least and the greatest `measure` among the vertices of one level.
std::optional<std::pair<double, double>> range_at(const ContourResult& result, double level,
                                                  double (*measure)(Point)) {
    std::vector<double> values;
    for (const auto& [height, polylines] : result.first) {
        // Matched with a tolerance, since a level that was computed need not equal the literal
        // exactly.
        if (!blisko(height, level)) continue;
        for (const Points& polyline : polylines) {
            for (const Point vertex : polyline) values.push_back(measure(vertex));
        }
    }
    // A missing level gives nothing, which the callers test before they read the range, so that it
    // fails the check.
    if (values.empty()) return std::nullopt;
    return std::pair{std::ranges::min(values), std::ranges::max(values)};
}

void check_contours(Checks& test) {
    const auto plane = test.run<ContourResult>("buduj_warstwice", ramp(), 1.0);
    // The heights run from 0 to 10, and the expected nine levels are 1 to 9: the lowest and
    // highest heights themselves are not counted.
    test.chk_equal("warstwice plaszczyzna: 9 poziomow", runtime::to_int(plane.second["poziomy"]), 9);
    const auto xs = range_at(plane, 5.0, [](Point p) { return p.x; });
    test.chk("warstwice poziom 5 => x==5",
             xs && blisko(xs->first, 5.0, 1e-4) && blisko(xs->second, 5.0, 1e-4), xs);

    const auto circles = test.run<ContourResult>("buduj_warstwice", cone(test), 2.0);
    // At height 6 the cone's radius is 10 - 6 = 4. The wide tolerance of 0.6 allows for contours
    // drawn on flat triangles between grid points, which only approximate the circle.
    const auto radii = range_at(circles, 6.0, [](Point p) { return distance(p, Point{5, 5}); });
    test.chk("warstwice stozek poziom 6 => promien ~4",
             radii && blisko(radii->first, 4.0, 0.6) && blisko(radii->second, 4.0, 0.6), radii);

    // Six segment ends become four vertices, as (1, 0) and (2, 0) are each shared by two segments.
    const std::vector<Segment> segments{{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {3, 0}}};
    const auto joined = test.run<std::vector<Points>>("lacz_segmenty", segments, 1e-6);
    test.chk("laczenie 3 segmenty -> 1 polilinia 4-pkt", joined.size() == 1 && joined[0].size() == 4);

    const Cloud flat{{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}, {5, 5, 3}};
    const auto [lines, meta] = test.run<ContourResult>("buduj_warstwice", flat, 1.0);
    test.chk("plaski teren -> 0 poziomow bez crashu", runtime::to_int(meta["poziomy"]) == 0 && lines.empty());
}

void check_profiles(Checks& test) {
    const auto [series, meta] = test.run<ProfileResult>("profil_terenu", ramp(), section_line(), 1.0);
    std::vector<Sample> wrong;
    for (const auto& [station, z] : series) {
        // The section starts at x = 0 and runs along x, so the distance along it equals x and
        // therefore z. Stations without a height are passed over here, which is why the count
        // outside must also be zero. Three wrong samples are enough for the report.
        if (z && std::abs(*z - station) > 1e-6 && wrong.size() < 3) wrong.emplace_back(station, z);
    }
    test.chk("profil plaszczyzna: z(s)==s", wrong.empty() && runtime::to_int(meta["poza_obrysem"]) == 0,
             wrong);

    const auto roof = test.run<ProfileResult>("profil_terenu", cone(test), section_line(), 1.0).first;
    // A station that is missing or has no height leaves `heights` empty and fails the check,
    // before `heights[0]` is read.
    const auto check_height = [&](const char* name, double at, double expected) {
        std::vector<double> heights;
        for (const auto& [station, z] : roof) {
            if (z && blisko(station, at)) heights.push_back(*z);
        }
        test.chk(name, !heights.empty() && blisko(heights[0], expected, 0.3), heights);
    };
    check_height("profil stozek: srodek ~10 (wierzcholek)", 5.0, 10.0);
    // The start of the section, (0, 5), lies 5 from the apex, so its height is 10 - 5 = 5.
    check_height("profil stozek: koniec ~5", 0.0, 5.0);

    const auto outside = test.run("interp_z", ramp(), test.run("delaunay", plan_of(ramp())), 100.0, 100.0);
    test.chk("interp_z poza obrysem -> None", outside.is_none(), outside);
}

void check_parser(Checks& test) {
    const auto parse = [&](const char* text) {
        return test.run<std::pair<Cloud, py::dict>>("parse_xyz_text", text);
    };
    // Compared exactly, without a tolerance: the values in these texts, such as 100.5 and 200.25,
    // have exact binary forms.
    const Cloud two_points{{100.0, 200.0, 5.0}, {110.0, 200.0, 6.0}};
    // Four columns, the first a point number that must not end up among the coordinates, with a
    // heading and a remark that must not count as points.
    const auto numbered = parse("X Y Z\n1 100.0 200.0 5.0\n2 110.0 200.0 6.0\n# koment\n");
    test.chk("parser nr X Y Z (spacja, kropka)",
             numbered.first == two_points && runtime::to_int(numbered.second["ok"]) == 2, numbered);
    test.chk_equal("parser srednik + przecinek dz.", parse("100,50;200,25;5,00\n110,00;200,00;6,50").first,
                   {{100.5, 200.25, 5.0}, {110.0, 200.0, 6.5}});
    test.chk_equal("parser CSV kropka", parse("100.0,200.0,5.0\n110.0,200.0,6.0").first, two_points);
    test.chk_equal("parser spacja + przecinek dz.", parse("100,50 200,25 5,00").first,
                   {{100.5, 200.25, 5.0}});
}

void check_edges(Checks& test) {
    // Four triangles have 12 sides; the four spokes are each shared by two triangles and must be
    // listed once, which leaves 8.
    const auto edges = test.run<std::vector<Edge>>("krawedzie", test.run("delaunay", square_with_centre()));
    test.chk_equal("krawedzie kwadrat+srodek = 8 (4 bok + 4 szprychy)", edges.size(), 8);
}

using Colour = std::tuple<int, int, int>;

void check_height_colours(Checks& test) {
    const auto colour = [&](double t) { return test.run<Colour>("kolor_hipso", t); };
    test.chk_equal("kolor_hipso(0) = niziny", colour(0.0), {56, 120, 60});
    test.chk_equal("kolor_hipso(1) = szczyt", colour(1.0), {225, 215, 200});
    test.chk_equal("kolor_hipso(0.5) = zolty stop", colour(0.5), {225, 210, 120});
    // Guards against one flat colour between the stops, which the three checks at the stops
    // themselves would not notice.
    test.chk("kolor_hipso rosnaco/roznie miedzy stopami", colour(0.1) != colour(0.4));
}

void check_volumes(Checks& test) {
    using runtime::real;
    const auto flat = test.run("kubatura", Cloud{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}, 0.0);
    test.chk_close("kubatura plaski z=5 (10x10) ref=0: wykop=500", real(flat["wykop"]), 500.0);
    test.chk("kubatura plaski: nasyp=0, pole=100",
             blisko(real(flat["nasyp"]), 0.0, 1e-9) && blisko(real(flat["pole"]), 100.0), flat);

    // Above height 5 the ramp leaves a wedge 5 long, 5 high and 10 wide: 5 * 5 / 2 * 10 = 125. The
    // part below is its mirror image, so the two cancel in the net volume.
    const auto sloping = test.run("kubatura", ramp(), 5.0);
    test.chk_close("kubatura rampa z=x ref=5: wykop=125", real(sloping["wykop"]), 125.0);
    test.chk("kubatura rampa: nasyp=125 (symetria), netto~0",
             blisko(real(sloping["nasyp"]), 125.0) && blisko(real(sloping["netto"]), 0.0), sloping);

    test.chk_close("pole_3d plaski = pole_2d (100)", real(flat["pole_3d"]), 100.0);
    // A rise of 1 for each unit of x stretches every length along x by sqrt(2), and with it the
    // area of 100.
    test.chk_close("pole_3d rampa z=x = 100*sqrt(2)", real(sloping["pole_3d"]), 100.0 * std::sqrt(2.0));
}

void check_slopes(Checks& test) {
    const auto slope_of = [&](const Cloud& corners) {
        return test.run<std::pair<double, Point>>("nachylenie", corners, Triangle{0, 1, 2});
    };
    // Rising by 1 over 1 along x is 100 %, and downhill points along -x; below, 1 over 10 gives 10
    // %.
    const auto [percent, downhill] = slope_of({{0, 0, 0}, {1, 0, 1}, {0, 1, 0}});
    test.chk_close("nachylenie z=x = 100%", percent, 100.0);
    test.chk("nachylenie z=x downhill w -X", downhill.x < -0.99, downhill);
    test.chk_close("nachylenie z=0.1x = 10%", slope_of({{0, 0, 0}, {10, 0, 1}, {0, 10, 0}}).first, 10.0);
    test.chk_close("nachylenie plaski = 0%", slope_of({{0, 0, 3}, {10, 0, 3}, {0, 10, 3}}).first, 0.0, 1e-9);

    const auto colour = [&](int slope) { return test.run<Colour>("kolor_spadku", slope); };
    // One slope from inside each band, clear of the limits between them, which are not tested
    // here.
    test.chk_equal("kolor_spadku pasma", std::tuple{colour(1), colour(7), colour(30)},
                   {{60, 160, 70}, {235, 220, 120}, {200, 60, 50}});
}

}  // namespace

runtime::SelfTest selftest(const runtime::Module& module) {
    Checks test(module);
    check_triangulation(test);
    check_contours(test);
    check_profiles(test);
    check_parser(test);
    check_edges(test);
    check_height_colours(test);
    check_volumes(test);
    check_slopes(test);
    return test;
}

}  // namespace qorv::terrain
