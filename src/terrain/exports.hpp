// What the libraries share in exporting their functions.
#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/sequences.hpp"
#include "common/ring.hpp"

namespace qorv::terrain {

/// A function that reads the module's published tables, as one that takes only the caller's arguments.
template <class Result, class... Arguments>
auto with_tables(const runtime::Module& module, Result (*function)(const runtime::Module&, Arguments...)) {
    return [module, function](Arguments... arguments) { return function(module, arguments...); };
}

/// A float, but the integer 0 where there is no segment to sum.
inline py::object polyline_length(const py::object& points) {
    if (py::len(points) < 2) return py::int_(0);
    return py::float_(path_length(runtime::read_each(points, runtime::plan_point)));
}

}  // namespace qorv::terrain
