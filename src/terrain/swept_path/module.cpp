// qorv_przejezdnosc_core: the room that a design vehicle needs along a path.
#include "binding/runtime/module.hpp"

#include <cmath>
#include <utility>

#include "binding/runtime/collector.hpp"
#include "binding/runtime/sequences.hpp"
#include "common/arithmetic.hpp"
#include "common/ring.hpp"
#include "terrain/exports.hpp"
#include "terrain/swept_path/conversions.hpp"
#include "terrain/swept_path/envelope.hpp"
#include "terrain/swept_path/path.hpp"
#include "terrain/swept_path/report.hpp"
#include "terrain/swept_path/selftest.hpp"

using namespace qorv;
using namespace qorv::swept_path;
using runtime::plan_point;
using runtime::read_each;
using runtime::real;
using runtime::unpack_point;
using runtime::with_module;

namespace {

/// The first station is the caller's own point, whose integers stay integers.
py::list stations_to_python(const Points& stations, const py::list& given) {
    // Needs at least one station and one given point. The first station is a copy of the first
    // given point, so the replacement changes the number types and not the place.
    py::list list = py::cast(stations);
    list[0] = py::tuple(given[0]);
    return list;
}

py::list sampled_path(const py::object& punkty, const py::object& krok) {
    const py::list given(punkty);
    // Too short to divide: the caller gets its points back in a new list, and krok is not even
    // read.
    if (given.size() < 2) return runtime::list_copy(given);
    return stations_to_python(probkuj_sciezke(read_each(given, unpack_point), real(krok)), given);
}

// Gives None for a path that does not lead anywhere. The vehicle is read before the path, so an
// unknown name or a bad dimension raises even then.
py::object swept_result(const runtime::Module& module, const py::object& pojazd, const py::object& sciezka,
                        py::object krok, const py::object& overrides) {
    const py::dict v = vehicle_record(module, pojazd, overrides);
    const Unit unit = read_unit(v);
    // Replaced in the variable itself, so that meta reports the step really used; outlines_of
    // needs it later to find the apex.
    if (krok.is_none()) krok = py::float_(default_step(unit.L));

    const py::list given(sciezka);
    if (given.size() < 2) return py::none();
    Points front = probkuj_sciezke(read_each(given, unpack_point), real(krok));
    // Checked again after sampling, because repeated points disappear there: three equal points
    // pass the check above and leave one station.
    if (front.size() < 2) return py::none();
    // The track moves into the sweep; from here on it must be read from sweep.front.
    const Sweep sweep = swept(std::move(front), unit, read_trailer(v));

    // Stays in force until the result is built, which takes several Python objects for each
    // station.
    const runtime::CollectorPause pause;
    // The dimensions come from the record and not from unit, so they keep the types they were
    // given in. outlines_of passes this dictionary to read_unit, so it must keep all four of them.
    const py::dict meta("pojazd"_a = pojazd, "L"_a = v["L"], "FO"_a = v["FO"], "RO"_a = v["RO"],
                        "szer"_a = v["szer"], "krok"_a = krok, "n"_a = sweep.front.size());
    return to_python(sweep, stations_to_python(sweep.front, given), meta);
}

// Works on the dictionary that swept returned. A false value or fewer than two front points gives
// an empty list, before meta is looked at.
py::list outlines_of(const py::object& s, const py::object& stacje) {
    if (!runtime::truth(s)) return py::list();
    Sweep sweep{.front = read_each(s["front"], plan_point)};
    if (sweep.front.size() < 2) return py::list();
    const py::object meta = s["meta"];
    const Unit unit = read_unit(meta);
    const std::string pojazd = runtime::to_text(runtime::lookup(meta, "pojazd", ""));

    // The search for the apex needs the rear track; an outline alone can do without it.
    const py::object rear = stacje.is_none() ? py::object(s["rear"]) : runtime::lookup(s, "rear");
    // Without a rear track, sylwetka_pojazdu turns the outlines along the path instead of the
    // vehicle's axis.
    if (!rear.is_none()) sweep.rear = read_each(rear, plan_point);
    sweep.czlon = read_trailer_tracks(s);
    // None asks for the default stations, while an empty list asks for none and gives no outlines.
    const auto stations = stacje.is_none() ? default_stations(sweep, unit.L, real(meta["krok"]))
                                           : read_stations(stacje, sweep.front.size());
    return runtime::list_of(sylwetka_pojazdu(sweep, unit, pojazd, stations),
                            [](const Outline& outline) { return to_python(outline); });
}

py::tuple compliance(const runtime::Module& module, const py::object& s, const py::object& pojazd,
                     const py::object& margines, const py::object& przeszkody) {
    // An s without tracks still gets a report, only without the line on the occupied area. szer
    // and off_tracking must be present in any case.
    Sweep sweep = read_body_tracks(s);
    const double szer = real(s["szer"]);
    sweep.off_tracking = real(s["off_tracking"]);

    Requirements required{read_corridor(module, pojazd), read_obstacles(przeszkody)};
    // The margin and the trailer matter only against obstacles, so without any they are not read
    // and cannot raise.
    if (!required.przeszkody.empty()) {
        required.margines = real(margines);
        sweep.czlon = read_trailer_tracks(s);
    }
    const Report report = raport_zgodnosci(sweep, szer, runtime::to_text(pojazd), required);
    return py::make_tuple(report.ok, report.lin);
}

// None when the vehicle has no corridor.
std::optional<double> corridor_width(const runtime::Module& module, const py::object& pojazd) {
    const auto corridor = read_corridor(module, pojazd);
    return corridor ? std::optional(corridor->width()) : std::nullopt;
}

py::tuple corridor_verdict(const runtime::Module& module, const py::object& pojazd, const py::object& inner,
                           const py::object& outer) {
    const auto corridor = read_corridor(module, pojazd);
    // The verdict has three values: None means that there is nothing to judge by, which is not the
    // same as False.
    if (!corridor) return py::make_tuple(py::none(), "brak danych korytarza");
    // Both radii must be admitted; the comment names the corridor whether they are or not.
    const bool ok = corridor->admits_outer(real(outer)) && corridor->admits_inner(real(inner));
    return py::make_tuple(ok, corridor_comment(*corridor));
}

py::list chainage_marks(const py::object& punkty, double co_m) {
    return runtime::list_of(pikietaz(read_each(punkty, unpack_point), co_m), [](ChainageMark mark) {
        return py::make_tuple(mark.at, mark.chainage, mark.angle);
    });
}

double ring_area(const py::object& ring) {
    // The sign of the area only tells which way round the ring runs, so it is dropped.
    return require_finite(std::abs(signed_area(read_each(ring, unpack_point))), beyond_range);
}

// Needs front and rogi only, and gives an empty ring for a false value.
Points occupancy_ring(const py::object& s) { return obwiednia_polygon(read_body_tracks(s)); }

// The margin affects ok alone; the points and the clearance are the same for any margin.
py::dict collision_result(const py::object& ring, const py::object& przeszkody, double margines) {
    const Collision found = kolizja(read_each(ring, plan_point), read_obstacles(przeszkody));
    return py::dict("kolizje"_a = found.kolizje, "min_odleg"_a = found.min_odleg,
                    "ok"_a = found.ok(margines));
}

}  // namespace

// The names and keywords below are what Python callers use, and selftest calls the functions by
// these names too. Functions that need the tables get the module as their first argument through
// with_module and look the tables up at each call.
QORV_MODULE(qorv_przejezdnosc_core, module) {
    publish_tables(module);
    module.def("pojazdy_lista", [module] { return py::list(module.get("POJAZDY")); });
    module.def("korytarz", with_module(module, corridor_entry), "pojazd"_a);
    module.def("szerokosc_korytarza", with_module(module, corridor_width), "pojazd"_a);
    module.def("mie_w_korytarzu", with_module(module, corridor_verdict), "pojazd"_a, "r_wewn_obw"_a,
               "r_zewn_obw"_a);

    module.def("probkuj_sciezke", sampled_path, "punkty"_a, "krok"_a);
    module.def("dlugosc_sciezki", terrain::polyline_length, "punkty"_a);
    module.def("pikietaz", chainage_marks, "punkty"_a, "co_m"_a);
    module.def("pole_wielokata", ring_area, "ring"_a);
    module.def("kolizja", collision_result, "ring"_a, "przeszkody"_a, "margines"_a = 0.0);

    module.def("swept", with_module(module, swept_result), "pojazd"_a, "sciezka"_a, "krok"_a = py::none(),
               "override"_a = py::none());
    module.def("obwiednia_polygon", occupancy_ring, "s"_a);
    module.def("sylwetka_pojazdu", outlines_of, "s"_a, "stacje"_a = py::none());
    module.def("raport_zgodnosci", with_module(module, compliance), "s"_a, "pojazd"_a, "margines"_a = 0.0,
               "przeszkody"_a = py::none());
    module.def("selftest", [module] { return selftest(module).result(); });
}
