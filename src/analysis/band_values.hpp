// Bands as callers hand them over: any sequence, of which the first six members are read.
#pragma once

#include "analysis/bands.hpp"
#include "binding/runtime/python.hpp"

namespace qorv::acoustics {

/// Raises IndexError for fewer than six members, and whatever `read` raises for one of them.
inline Bands bands_from(py::handle values, double (*read)(py::handle) = runtime::real) {
    Bands bands{};
    for (py::ssize_t k = 0; double& band : bands) band = read(runtime::item(values, k++));
    return bands;
}

}  // namespace qorv::acoustics
