// What the libraries export alike: the length of a polyline.
#pragma once

#include "binding/runtime/sequences.hpp"
#include "common/arithmetic.hpp"
#include "common/ring.hpp"

namespace qorv::terrain {

/// A float, but the integer 0 where there is no segment to sum. Raises ValueError for a length beyond the
/// range of numbers.
inline py::object polyline_length(const py::object& points) {
    if (py::len(points) < 2) return py::int_(0);
    return py::float_(
        require_finite(path_length(runtime::read_each(points, runtime::plan_point)), beyond_range));
}

}  // namespace qorv::terrain
