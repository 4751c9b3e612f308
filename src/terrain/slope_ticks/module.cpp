// qorv_skarpa_core: the geometry of slope ticks.
#include "binding/runtime/module.hpp"

#include "binding/runtime/program.hpp"
#include "binding/runtime/sequences.hpp"
#include "common/text.hpp"
#include "terrain/exports.hpp"
#include "terrain/slope_ticks/selftest.hpp"
#include "terrain/slope_ticks/ticks.hpp"

using namespace qorv;
using namespace qorv::slope_ticks;
using runtime::plan_point;
using runtime::read_each;

namespace {

// Converts any sequence to a tuple without touching its members, so a third coordinate survives.
py::tuple own_members(py::handle point) { return py::reinterpret_borrow<py::object>(point); }

/// Where there is nothing to resample, the vertices are the samples, each with whatever members it has.
py::list samples_of(const py::object& poly, double odstep) {
    // Gathered first because the guard needs their number. It also secures what `resample_luk`
    // demands: at least two points and a spacing above zero.
    const py::list vertices = runtime::list_of(read_each(poly, own_members), std::identity());
    if (vertices.size() < 2 || odstep <= 0.0) return vertices;
    return py::cast(resample_luk(read_each(vertices, runtime::unpack_point), odstep));
}

py::object nearest_to(const py::object& pt, const py::object& poly) {
    const py::list vertices(poly);
    if (vertices.empty()) return py::none();
    // A lone vertex is returned with its members as given, (1, 2, 5) as (1, 2, 5); with more
    // vertices the answer is a computed point in plan.
    if (vertices.size() == 1) return own_members(vertices[0]);
    return py::cast(najblizszy_na_polilinii(plan_point(pt), read_each(vertices, plan_point)));
}

py::list ticks_between(const py::object& gora, const py::object& dol, double odstep, double frac_krotka,
                       std::optional<double> dlugosc_max) {
    // The samples are kept as Python objects beside their plan points, and `tick.sample` leads
    // back from a tick to its object. With a spacing of 0 a tick from the vertex (1, 2, 5)
    // therefore still starts at (1, 2, 5).
    const py::list samples = samples_of(gora, odstep);
    const auto ticks = generuj_kreski(read_each(samples, plan_point), read_each(dol, plan_point),
                                      {frac_krotka, dlugosc_max});
    return runtime::list_of(ticks,
                            [&](const Tick& tick) { return py::make_tuple(samples[tick.sample], tick.end); });
}

}  // namespace

QORV_MODULE(qorv_skarpa_core, module) {
    module.def("dlugosc", terrain::polyline_length, "poly"_a);
    module.def("resample_luk", samples_of, "poly"_a, "odstep"_a);
    module.def("najblizszy_na_polilinii", nearest_to, "pt"_a, "poly"_a);
    // The default share is read from `TickLengths`, so it is set in one place. None for
    // `dlugosc_max` means no cap.
    module.def("generuj_kreski", ticks_between, "gora"_a, "dol"_a, "odstep"_a,
               "frac_krotka"_a = TickLengths().frac_krotka, "dlugosc_max"_a = py::none());
    module.def("selftest", [module] { return selftest(module); });

    if (module.is_program()) runtime::print_line(join(std::get<Log>(selftest(module)), "\n"));
}
