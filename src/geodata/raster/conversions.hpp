// The georeference as callers outside see it: a dictionary.
#pragma once

#include "binding/runtime/python.hpp"
#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

py::tuple to_python(PixelSize size);
py::dict to_python(const Georeference& geo);

/// Only "aff" is required. What the record leaves out of the derived values is worked out again.
Georeference georeference_from(const py::dict& record);

}  // namespace qorv::raster

template <>
struct pybind11::detail::type_caster<qorv::raster::Georeference> {
    static constexpr auto name = const_name("dict");

    static handle cast(const qorv::raster::Georeference& geo, return_value_policy, handle) {
        return qorv::raster::to_python(geo).release();
    }
};
