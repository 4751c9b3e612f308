// qorv_geo_core: the terrain model. Each function reads its arguments, calculates and builds the result.
#include "binding/runtime/module.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/runtime/sequences.hpp"
#include "terrain/model/colours.hpp"
#include "terrain/model/contours.hpp"
#include "terrain/model/conversions.hpp"
#include "terrain/model/delaunay.hpp"
#include "terrain/model/interpolation.hpp"
#include "terrain/model/measures.hpp"
#include "terrain/model/plan_cells.hpp"
#include "terrain/model/profile.hpp"
#include "terrain/model/reference_cone.hpp"
#include "terrain/model/selftest.hpp"
#include "terrain/model/xyz_text.hpp"

namespace qorv::terrain::exported {
namespace {

using runtime::list_of;
using runtime::real;

// The point-set functions below compare this with the number of distinct points left by dedup_xyz,
// while delaunay compares it with the raw length of its argument, repeats included.
constexpr std::size_t FEWEST_POINTS = 3;
constexpr const char* TOO_FEW_POINTS = "za malo punktow (min 3)";

// The points must be in the mesh before the triangulation runs, because the plan is taken from
// them and the triangles name them by position.
Mesh triangulated(std::span<const GivenPoint> given) {
    Mesh mesh{.points = read_surface_points(given)};
    mesh.triangles = terrain::delaunay(plan_of(mesh.points));
    return mesh;
}

/// Multiplied by Python, so that a whole interval gives whole levels.
py::object level_value(const Levels& levels, std::size_t level, py::handle dh) {
    // The multiple goes in as a Python int, so the type of dh decides the type of the level: 3
    // times 5 gives the int 15, 3 times 0.5 the float 1.5.
    return py::int_(levels.multiple(level)) * dh;
}

py::list dedup_xyz(py::handle pts, py::handle tol) {
    return list_of(terrain::dedup_xyz(pts, real(tol)),
                   [](const GivenPoint& p) { return py::make_tuple(p[0], p[1], p[2]); });
}

py::list delaunay(py::handle pts_xy) {
    // Returns before any point is read, so a malformed entry in a list of two goes unnoticed. The
    // length is asked for first, so a bare generator will not do as an argument.
    if (py::len(pts_xy) < FEWEST_POINTS) return py::list();
    Points points = runtime::read_each(pts_xy, runtime::unpack_point);
    // Taken now because the exchange below leaves `points` empty, and the conversion of the result
    // still needs the number.
    const std::size_t count = points.size();
    // The points are freed before the result is built, which takes more memory than anything before it.
    const std::vector<Triangle> triangles = terrain::delaunay(std::exchange(points, {}));
    return triangles_to_python(triangles, count);
}

// There is no point list here to count, so NO_INDEX stands where kubatura passes its number of
// points.
std::vector<Edge> krawedzie(py::handle tris) { return terrain::krawedzie(read_triangles(tris, NO_INDEX)); }

// The double of dh settles which levels exist, but the values are multiples of the object itself.
// buduj_warstwice makes its keys in the same way, so equal arguments give identical values: with
// dh = 0.1 the multiple 3 is 0.30000000000000004 in both.
py::list poziomy(py::handle zmin, py::handle zmax, py::handle dh) {
    const Levels levels = terrain::poziomy(real(zmin), real(zmax), real(dh));
    py::list values;
    for (std::size_t level = 0; level < levels.count; ++level) values.append(level_value(levels, level, dh));
    return values;
}

// Segments come out in the order of the triangles and unjoined; a triangle for which `cut` gives
// nothing adds none. The height is converted before the loop, so a bad one fails even with no
// triangles.
std::vector<Segment> segmenty_konturu(py::handle P3, py::handle tris, py::handle h) {
    const double plane = real(h);
    std::vector<Segment> segments;
    for (const py::handle tri : tris) {
        if (const auto segment = cut(read_facet(P3, tri), plane)) segments.push_back(*segment);
    }
    return segments;
}

// Flattens the segments so that segment s holds ends 2s and 2s + 1, joins them by index, and maps
// the indices back to the caller's own objects. Segments (A, B) and (B, C) become A, B, B, C, and
// a polyline 0, 1, 3 would return as A, B, C.
py::list lacz_segmenty(py::handle segs, py::handle tol) {
    py::list given_ends;
    for (const py::handle segment : segs) {
        for (const py::object& end : runtime::unpack<2>(segment)) given_ends.append(end);
    }
    // With no segments the tolerance is never read.
    if (given_ends.empty()) return py::list();
    // Must keep the order of `given_ends`, since an index into one is used on the other.
    const Points ends = runtime::read_each(given_ends, runtime::plan_point);
    return list_of(terrain::lacz_segmenty(ends, real(tol)), [&](const auto& polyline) {
        return list_of(polyline, [&](Index end) -> py::object { return given_ends[end]; });
    });
}

py::tuple buduj_warstwice(py::handle pts_xyz, py::handle dh, py::handle tol) {
    const auto given = terrain::dedup_xyz(pts_xyz, FINEST_CELL);
    py::dict wynik;
    // Filled with the values of an empty result, so that a caller finds the same keys when there
    // are too few points, with "blad" added.
    py::dict meta("n"_a = given.size(), "zmin"_a = py::none(), "zmax"_a = py::none(), "poziomy"_a = 0,
                  "trojkaty"_a = 0, "dh"_a = dh);
    if (given.size() < FEWEST_POINTS) {
        meta["blad"] = TOO_FEW_POINTS;
        return py::make_tuple(wynik, meta);
    }
    const Mesh mesh = triangulated(given);
    // Heights are compared as doubles, but the extremes are kept as Python objects and go into
    // `meta` in that form. The minimum of an empty range is undefined; the check above rules that
    // out.
    const auto height = [](const GivenPoint& p) { return real(p[2]); };
    const py::object zmin = std::ranges::min(given, {}, height)[2],
                     zmax = std::ranges::max(given, {}, height)[2];
    const Levels levels = terrain::poziomy(real(zmin), real(zmax), real(dh));
    const auto tolerance = tol.is_none() ? std::nullopt : std::optional(real(tol));
    for (const Contour& contour : terrain::buduj_warstwice(mesh, levels, tolerance)) {
        wynik[level_value(levels, contour.level, dh)] = contour.polylines;
    }
    meta["zmin"] = zmin;
    meta["zmax"] = zmax;
    // Counts the levels in the range, not the keys of `wynik`, which come only from the contours
    // returned.
    meta["poziomy"] = levels.count;
    meta["trojkaty"] = mesh.triangles.size();
    return py::make_tuple(wynik, meta);
}

std::optional<double> bary_interp_z(py::handle P3, py::handle tri, py::handle px, py::handle py) {
    return terrain::bary_interp_z(read_facet(P3, tri), {real(px), real(py)});
}

/// Reads the lists only as far as the answer. The caller may change them between calls, so nothing is kept.
std::optional<double> interp_z(py::handle P3, py::handle tris, py::handle px, py::handle py) {
    const Point p{real(px), real(py)};
    for (const py::handle tri : tris) {
        // Tests whether there is a height, not its value, so 0.0 is an answer too. Where several
        // triangles would answer, the first in `tris` wins.
        if (const auto z = terrain::bary_interp_z(read_facet(P3, tri), p)) return z;
    }
    return std::nullopt;
}

// Shared by probki_sciezki and profil_terenu, so that both place their stations alike for the same
// path and spacing.
Stations stations_along(py::handle sciezka, py::handle ds) {
    return terrain::probki_sciezki(Alignment(runtime::read_each(sciezka, runtime::plan_point)), real(ds));
}

py::tuple probki_sciezki(py::handle sciezka, py::handle ds) {
    const Stations stations = stations_along(sciezka, ds);
    py::list listed;
    for (std::size_t i = 0; i < stations.points.size(); ++i) {
        listed.append(py::make_tuple(stations.chainages[i], stations.points[i].x, stations.points[i].y));
    }
    return py::make_tuple(listed, stations.path_length);
}

py::tuple profil_terenu(py::handle pts_xyz, py::handle sciezka, py::handle ds) {
    const auto given = terrain::dedup_xyz(pts_xyz, FINEST_CELL);
    py::list series;
    py::dict meta("n"_a = given.size());
    if (given.size() < FEWEST_POINTS) {
        meta["blad"] = TOO_FEW_POINTS;
        return py::make_tuple(series, meta);
    }
    const Mesh mesh = triangulated(given);
    meta["trojkaty"] = mesh.triangles.size();
    const Stations stations = stations_along(sciezka, ds);
    // Returns without the length, sample count and height keys, so a caller must look for "blad"
    // first; "n" and "trojkaty" are already set by then.
    if (stations.points.empty()) {
        meta["blad"] = "sciezka za krotka / ds<=0";
        return py::make_tuple(series, meta);
    }
    const Profile profile = terrain::profil_terenu(mesh, stations);
    for (std::size_t i = 0; i < profile.heights.size(); ++i) {
        series.append(py::make_tuple(stations.chainages[i], profile.heights[i]));
    }
    return py::make_tuple(series, py::dict(**meta, "dlugosc"_a = stations.path_length,
                                           "probek"_a = series.size(), "poza_obrysem"_a = profile.outside,
                                           "zmin"_a = profile.zmin, "zmax"_a = profile.zmax, "ds"_a = ds));
}

py::tuple parse_xyz_text(const py::str& text) {
    // Gives utf8_view somewhere to write, and so has to live until the parsing has ended.
    std::string escaped;
    const PointFile file = terrain::parse_xyz_text(runtime::utf8_view(text, escaped));
    const std::size_t read = file.points.size();
    // With no point read there is no layout to report, and the column entry is empty.
    const auto columns = read == 0 ? std::nullopt : std::optional(file.numbered ? "nr X Y Z" : "X Y Z");
    return py::make_tuple(points_to_python(file.points),
                          py::dict("linii"_a = file.lines, "ok"_a = read, "pominieto"_a = file.lines - read,
                                   "kolumny"_a = columns));
}

py::tuple kolor_hipso(py::handle t) { return runtime::as_tuple(terrain::kolor_hipso(real(t))); }

py::tuple kolor_spadku(py::handle pct) { return runtime::as_tuple(terrain::kolor_spadku(real(pct))); }

py::tuple nachylenie(py::handle P3, py::handle tri) {
    const Slope slope = terrain::nachylenie(read_facet(P3, tri));
    return py::make_tuple(slope.percent, slope.downhill);
}

double pole_trojkata_2d(py::handle P3, py::handle i, py::handle j, py::handle k) {
    return terrain::pole_trojkata_2d(read_plan_point(P3, i), read_plan_point(P3, j), read_plan_point(P3, k));
}

// Takes doubles, so the binding converts the arguments before the call, where the other functions
// call `real` themselves.
double _vol_dodatnia(double A, double h1, double h2, double h3) {
    return terrain::_vol_dodatnia(A, {h1, h2, h3});
}

// Each listed triangle counts, so one listed twice adds its area twice; an empty list gives 0.0.
double powierzchnia_3d(py::handle P3, py::handle tris) {
    double area = 0.0;
    for (const py::handle tri : tris) area += surface_area(read_facet(P3, tri));
    return area;
}

// With too few distinct points the dictionary holds "blad" alone, and neither `z_ref` nor `tris`
// is read.
py::dict kubatura(py::handle pts_xyz, py::handle z_ref, py::handle tris) {
    const auto given = terrain::dedup_xyz(pts_xyz, FINEST_CELL);
    if (given.size() < FEWEST_POINTS) return py::dict("blad"_a = TOO_FEW_POINTS);
    // Given triangles index the points left by dedup_xyz, not `pts_xyz` itself: of 5 entries with
    // one repeat, 4 points remain to be named.
    const Mesh mesh = tris.is_none() ? triangulated(given)
                                     : Mesh{read_surface_points(given), read_triangles(tris, given.size())};
    const Volumes volumes = terrain::kubatura(mesh, real(z_ref));
    return py::dict("wykop"_a = volumes.wykop, "nasyp"_a = volumes.nasyp, "netto"_a = volumes.netto(),
                    "pole"_a = volumes.pole, "pole_3d"_a = volumes.pole_3d,
                    "trojkaty"_a = mesh.triangles.size(), "z_ref"_a = z_ref);
}

}  // namespace
}  // namespace qorv::terrain::exported

QORV_MODULE(qorv_geo_core, module) {
    using namespace qorv;
    namespace exported = terrain::exported;

    module.set("_HIPSO_STOPY", terrain::scale_to_python(terrain::HIPSO_STOPY));
    module.set("_SPADEK_PROGI", terrain::scale_to_python(terrain::SPADEK_PROGI));

    // The default is the tolerance that kubatura, profil_terenu and buduj_warstwice use
    // internally, so a plain call yields the points they work on.
    module.def("dedup_xyz", exported::dedup_xyz, "pts"_a, "tol"_a = terrain::FINEST_CELL);
    module.def("delaunay", exported::delaunay, "pts_xy"_a);
    module.def("krawedzie", exported::krawedzie, "tris"_a);

    module.def("poziomy", exported::poziomy, "zmin"_a, "zmax"_a, "dh"_a);
    module.def("segmenty_konturu", exported::segmenty_konturu, "P3"_a, "tris"_a, "h"_a);
    module.def("lacz_segmenty", exported::lacz_segmenty, "segs"_a, "tol"_a);
    module.def("buduj_warstwice", exported::buduj_warstwice, "pts_xyz"_a, "dh"_a, "tol"_a = py::none());

    module.def("bary_interp_z", exported::bary_interp_z, "P3"_a, "tri"_a, "px"_a, "py"_a);
    module.def("interp_z", exported::interp_z, "P3"_a, "tris"_a, "px"_a, "py"_a);
    module.def("probki_sciezki", exported::probki_sciezki, "sciezka"_a, "ds"_a);
    module.def("profil_terenu", exported::profil_terenu, "pts_xyz"_a, "sciezka"_a, "ds"_a);

    module.def("parse_xyz_text", exported::parse_xyz_text, "text"_a);

    module.def("kolor_hipso", exported::kolor_hipso, "t"_a);
    module.def("nachylenie", exported::nachylenie, "P3"_a, "tri"_a);
    module.def("kolor_spadku", exported::kolor_spadku, "pct"_a);

    module.def("pole_trojkata_2d", exported::pole_trojkata_2d, "P3"_a, "i"_a, "j"_a, "k"_a);
    module.def("_vol_dodatnia", exported::_vol_dodatnia, "A"_a, "h1"_a, "h2"_a, "h3"_a);
    module.def("powierzchnia_3d", exported::powierzchnia_3d, "P3"_a, "tris"_a);
    module.def("kubatura", exported::kubatura, "pts_xyz"_a, "z_ref"_a, "tris"_a = py::none());

    module.def("stozek_wzorcowy", terrain::stozek_wzorcowy, "krok"_a = 1.0, "zasieg"_a = 10,
               "wierzcholek"_a = 10.0);
    // The module is captured by value because the lambda is called long after this function has
    // returned, when a reference to its parameter would dangle.
    module.def("selftest", [module] { return terrain::selftest(module).result(); });
}
