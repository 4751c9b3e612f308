// qorv_drogowe_core: road cross-sections, their quantities, and the terrain across the axis.
#include "binding/runtime/module.hpp"

#include <algorithm>

#include "binding/runtime/sequences.hpp"
#include "binding/suite/terrain_model.hpp"
#include "terrain/alignment.hpp"
#include "terrain/road/conversions.hpp"
#include "terrain/road/ground_line.hpp"
#include "terrain/road/selftest.hpp"

namespace qorv::road::exported {
namespace {

using py::handle;
using runtime::Module;
using runtime::real;
using runtime::truth;

// The overload of to_python follows the element type, here bands and bill items.
template <class Values>
py::list listed(const Values& values) {
    return runtime::list_of(values, [](const auto& value) { return to_python(value); });
}

double skarpa_n(handle klasa, double H) { return road::skarpa_n(runtime::to_text(klasa), H); }

// A list made from a dict holds its keys, so this gives the class codes in the order of the table.
py::list klasy_lista(const Module& module) { return py::list(module.get("KLASY")); }

// The bill of quantities takes its width from here too, so both count lanes in the same way.
double szer_jezdni(const Module& module, handle klasa, double pasy, handle trudne) {
    return Carriageway(read_class(module, klasa), pasy, truth(trudne)).width();
}

std::pair<bool, int> pochylenie_ok(const Module& module, double Vp, double pochylenie_proc, handle trudne) {
    return road::pochylenie_ok(read_grade_limits(module), Vp, pochylenie_proc, truth(trudne));
}

/// A section is a cut only when told "wykop", while an area is an embankment only when told "nasyp".
template <Section (*build)(const SectionDesign&)>
py::tuple section(const Module& module, handle klasa, double pasy, handle trudne, double H_skarpy,
                  handle z_pas_awaryjnym, handle z_poboczem, handle z_rowem, handle kierunek) {
    const RoadClass road = read_class(module, klasa);
    // Both values are read even when no ditch is asked for, so the two tables must hold numbers at
    // every call.
    const Ditch ditch{real(module.get("ROW_GLEBOKOSC")), real(module.get("ROW_DNO"))};
    // A width of 0 means that the part is left out. Class GP has no emergency lane in the
    // published table, so asking for one there changes nothing. The slope ratio is derived from
    // the same height that the slope is drawn with.
    return to_python(build({
        .carriageway = {road, pasy, truth(trudne)},
        .emergency_lane = truth(z_pas_awaryjnym) ? road.awaryjny : 0.0,
        .shoulder = truth(z_poboczem) ? road.pobocze : 0.0,
        .shoulder_crossfall = real(module.get("POBOCZE_SPADEK")),
        .earthworks = runtime::to_text(kierunek) == "wykop" ? Earthworks::cut : Earthworks::embankment,
        .slope_height = H_skarpy,
        .slope_n = skarpa_n(klasa, H_skarpy),
        .ditch = truth(z_rowem) ? std::optional(ditch) : std::nullopt,
    }));
}

// None keeps the crowned shape with the crossfall of the class. A number, 0 included, gives one
// straight surface.
Points nawierzchnia_gorna(const Module& module, handle klasa, double pasy, handle trudne,
                          std::optional<double> przechylka) {
    return road::nawierzchnia_gorna({read_class(module, klasa), pasy, truth(trudne)}, przechylka);
}

// An empty top line raises IndexError, even when there are layers to place under it.
py::list warstwy_konstrukcyjne(const Module& module, handle gorna, handle warstwy) {
    const Points top = runtime::read_each(gorna, runtime::unpack_point);
    return listed(road::warstwy_konstrukcyjne(top, read_layers(module, warstwy)));
}

// With None or an empty list the published layers add up to 0.04 + 0.08 + 0.18 + 0.20 = 0.50 m.
double grubosc_nawierzchni(const Module& module, handle warstwy) {
    return road::grubosc_nawierzchni(read_layers(module, warstwy));
}

double pole_ziemne(handle punkty, handle kierunek, double H) {
    const auto earthworks = runtime::to_text(kierunek) == "nasyp" ? Earthworks::embankment : Earthworks::cut;
    return road::pole_ziemne(runtime::read_each(punkty, runtime::unpack_point), earthworks, H);
}

Points _kolo_pkt(double cx, double cy, double r, std::int64_t n) { return road::_kolo_pkt({cx, cy}, r, n); }

// The circles are given as centre and radius beside the rings that approximate them. The pipe
// converts as its base Culvert, whose entries are merged in last; a key that appeared in both
// would raise an error.
py::dict przepust_rura(const Module& module, double cx, double cy, double Dn, handle scianka) {
    const PipeCulvert pipe = road::przepust_rura({cx, cy}, Dn, read_wall(module, "rura", scianka));
    return py::dict("typ"_a = "rura", "swiatlo"_a = py::make_tuple(cx, cy, pipe.inner_radius),
                    "obrys"_a = py::make_tuple(cx, cy, pipe.outer_radius), **to_python(pipe));
}

py::dict przepust_ramka(const Module& module, double cx, double cy_dno, double B, double H, handle scianka) {
    const Culvert box = road::przepust_ramka({cx, cy_dno}, B, H, read_wall(module, "ramka", scianka));
    return py::dict("typ"_a = "ramka", **to_python(box));
}

py::list pozycje_przedmiaru(const Module& module, handle klasa, double pasy, handle trudne, handle kierunek,
                            handle H, handle punkty, handle warstwy, handle przepust, double dlugosc) {
    // Earthworks and culvert start out empty, and the bill skips whatever stays empty.
    Stretch stretch{dlugosc, szer_jezdni(module, klasa, pasy, trudne), read_layers(module, warstwy)};
    // H is converted only when there are points, because without a section line there is no area
    // to measure. The item keeps the caller's own word for the kind of earthworks.
    if (truth(punkty))
        stretch.earthworks = {runtime::to_text(kierunek), pole_ziemne(punkty, kierunek, real(H))};
    // None and an empty record both mean that there is no culvert.
    if (truth(przepust)) stretch.culvert = read_culvert(przepust);
    return listed(road::pozycje_przedmiaru(stretch));
}

/// Added by Python: the items are the caller's, and no match gives the integer 0.
py::object przedmiar_suma(handle pozycje, handle jm) {
    py::object total = py::int_(0);
    for (const handle item : pozycje) {
        // Units are compared with Python's own equality, and an amount is looked up only in items
        // that match.
        if (jm.equal(item["jm"])) total = total + item["ilosc"];
    }
    return total;
}

// The same pair of list and dict as a successful result, so callers can unpack either one and then
// look for "blad".
py::tuple failure(const char* message) { return py::make_tuple(py::list(), py::dict("blad"_a = message)); }

py::tuple teren_poprzeczny(handle pts_xyz, handle sciezka, py::object km, handle polszer, handle ds,
                           py::object tris) {
    const suite::TerrainModel geo;
    // Duplicates go first, so that the minimum of three counts the points that remain. Triangles
    // passed in by the caller are used with this reduced list and must fit it.
    const py::object points = geo.dedup_xyz(pts_xyz);
    if (py::len(points) < 3) return failure("za malo punktow TIN (min 3)");
    // Only None starts a triangulation; an empty list is used as it is.
    if (tris.is_none()) tris = geo.delaunay(points);
    if (py::len(sciezka) < 2) return failure("os za krotka (min 2 pkt)");
    const terrain::Alignment axis(runtime::read_each(sciezka, runtime::plan_point));
    // Points that all coincide pass the count above but give the axis no direction.
    if (axis.length() == 0.0) return failure("os zerowej dlugosci");

    // The position is clamped to the axis. On an axis of length 100, 120 becomes 100.0 and -5
    // becomes 0.0, while 40 remains the caller's own object and is returned as such.
    if (real(km) > axis.length()) km = py::float_(axis.length());
    // The negated test also turns NaN into 0.0, which the comparison above lets through.
    if (!(real(km) > 0.0)) km = py::float_(0.0);
    // A step that is not positive raises ValueError from here instead of returning a failure pair.
    const GroundLine ground = ground_line([&](Point p) { return geo.interp_z(points, tris, p); },
                                          axis.at(real(km)), real(polszer), real(ds));

    // The offsets once more in the caller's kind of number, whole or real, since they serve as keys.
    py::list line;
    // Python's arithmetic keeps integers whole: a half width of 10 and a step of 5 give the keys
    // -10, -5, 0, 5, 10. The start and step must match those of ground_line, because each height
    // is paired with its offset by position alone.
    py::object offset = -polszer;
    for (const std::optional<double> z : ground.heights) {
        line.append(py::make_tuple(offset, z));
        offset = offset + ds;
    }
    // Counts the samples without a height, which appear as None in the list. The separate height
    // on the axis is not among them.
    const auto outside = std::count(ground.heights.begin(), ground.heights.end(), std::nullopt);
    return py::make_tuple(line, py::dict("km"_a = km, "dlugosc_osi"_a = axis.length(), "z_os"_a = ground.z_os,
                                         "poza_obrysem"_a = outside, "probek"_a = line.size()));
}

}  // namespace
}  // namespace qorv::road::exported

QORV_MODULE(qorv_drogowe_core, module) {
    using namespace qorv;
    namespace exported = road::exported;
    // The wrapper supplies the module as the first argument of the function, so the names listed
    // for Python begin with the second. A function that reads a table has to be registered this
    // way.
    const auto def_with_tables = [&](const char* name, auto function, const auto&... arguments) {
        module.def(name, runtime::with_module(module, function), arguments...);
    };
    // Both kinds of section share one signature, so their defaults cannot drift apart.
    const auto def_section = [&](const char* name, auto function) {
        def_with_tables(name, function, "klasa"_a, "pasy"_a, "trudne"_a = false, "H_skarpy"_a = 1.0,
                        "z_pas_awaryjnym"_a = false, "z_poboczem"_a = true, "z_rowem"_a = false,
                        "kierunek"_a = "nasyp");
    };

    // The functions below look the tables up by name when they are called, so the tables must be
    // set before the first call.
    road::publish_tables(module);
    module.def("skarpa_n", exported::skarpa_n, "klasa"_a, "H"_a);
    def_with_tables("klasy_lista", exported::klasy_lista);
    def_with_tables("szer_jezdni", exported::szer_jezdni, "klasa"_a, "pasy"_a, "trudne"_a = false);
    def_with_tables("pochylenie_ok", exported::pochylenie_ok, "Vp"_a, "pochylenie_proc"_a,
                    "trudne"_a = false);

    // The two exports differ only in the builder given as template argument.
    def_section("polprzekroj", exported::section<road::polprzekroj>);
    def_section("przekroj_pelny", exported::section<road::przekroj_pelny>);
    def_with_tables("nawierzchnia_gorna", exported::nawierzchnia_gorna, "klasa"_a, "pasy"_a,
                    "trudne"_a = false, "przechylka"_a = py::none());

    def_with_tables("warstwy_konstrukcyjne", exported::warstwy_konstrukcyjne, "gorna"_a,
                    "warstwy"_a = py::none());
    def_with_tables("grubosc_nawierzchni", exported::grubosc_nawierzchni, "warstwy"_a = py::none());
    module.def("pole_ziemne", exported::pole_ziemne, "punkty"_a, "kierunek"_a, "H"_a);

    // The default is the segment count that pipe culverts are drawn with.
    module.def("_kolo_pkt", exported::_kolo_pkt, "cx"_a, "cy"_a, "r"_a, "n"_a = road::CIRCLE_SEGMENTS);
    module.def("pole_kola", road::pole_kola, "r"_a);
    def_with_tables("przepust_rura", exported::przepust_rura, "cx"_a, "cy"_a, "Dn"_a,
                    "scianka"_a = py::none());
    def_with_tables("przepust_ramka", exported::przepust_ramka, "cx"_a, "cy_dno"_a, "B"_a, "H"_a,
                    "scianka"_a = py::none());

    // With the default length of 1.0 the volumes equal the amounts per metre. Without points the
    // bill has no earthworks item, whatever H and kierunek say.
    def_with_tables("pozycje_przedmiaru", exported::pozycje_przedmiaru, "klasa"_a, "pasy"_a,
                    "trudne"_a = false, "kierunek"_a = "nasyp", "H"_a = 1.0, "punkty"_a = py::none(),
                    "warstwy"_a = py::none(), "przepust"_a = py::none(), "dlugosc"_a = 1.0);
    module.def("przedmiar_suma", exported::przedmiar_suma, "pozycje"_a, "jm"_a);

    module.def("teren_poprzeczny", exported::teren_poprzeczny, "pts_xyz"_a, "sciezka"_a, "km"_a, "polszer"_a,
               "ds"_a = 1.0, "tris"_a = py::none());
    // The module is captured by value because the function outlives this initialisation.
    module.def("selftest", [module] { return road::selftest(module).result(); });
}
