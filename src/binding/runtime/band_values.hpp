// Bands as callers hand them over: any sequence, of which the first six members are read.
#pragma once

#include "binding/runtime/python.hpp"
#include "common/acoustic_bands.hpp"

namespace qorv::runtime {

/// Raises IndexError for fewer than six members, and whatever `read` raises for one of them.
inline acoustics::Bands bands_from(py::handle values, double (*read)(py::handle) = real) {
    acoustics::Bands bands{};
    for (py::ssize_t k = 0; double& band : bands) band = read(item(values, k++));
    return bands;
}

}  // namespace qorv::runtime
