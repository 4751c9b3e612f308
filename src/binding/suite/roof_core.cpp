/*
 * Forwards roof geometry calls to the Python module qorv_dach_core and turns its answers into C++
 * values. Each function reaches the module through core(), so a failed import surfaces at the call
 * itself.
 */
#include "binding/suite/roof_core.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::suite::roof_core {
namespace {

py::module_ core() { return runtime::import("qorv_dach_core"); }

}  // namespace

void require() { core(); }

double EPS() { return runtime::real(core().attr("EPS")); }

Points _clean(const Points& poly) { return core().attr("_clean")(poly).cast<Points>(); }

Skeleton straight_skeleton(const Points& pts) {
    const py::object result = core().attr("straight_skeleton")(pts);
    Skeleton skeleton{.converged = runtime::truth(runtime::lookup(result, "ok"))};
    for (const py::handle ends : result["ridges"]) {
        skeleton.ridges.push_back(
            {runtime::item(ends, 0).cast<Point>(), runtime::item(ends, 1).cast<Point>()});
    }
    return skeleton;
}

Validation waliduj_szkielet(const Points& pts, const std::vector<Line>& ridges) {
    py::list segments;
    // Each ridge goes over as a (from, to) pair, the shape in which straight_skeleton reads them.
    for (const Line& ridge : ridges) segments.append(py::make_tuple(ridge.from, ridge.to));
    const py::object result = core().attr("waliduj_szkielet")(pts, segments);
    Validation validation{runtime::truth(result["ok"]), result["reflex"].cast<int>()};
    // Read just for a failed check, so `bad` stays empty when `ok` is true.
    if (!validation.ok) validation.bad = result["bad"].cast<Points>();
    return validation;
}

}  // namespace qorv::suite::roof_core
