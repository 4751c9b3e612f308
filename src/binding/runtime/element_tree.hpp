// Elements of the runtime's own XML tree, as callers outside hand them in.
#pragma once

#include <string>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// The values of an attribute that are not empty, on the element and on everything below it, in document
/// order.
inline std::vector<std::string> attribute_values(py::handle element, const char* name) {
    std::vector<std::string> values;
    for (const py::handle below : element.attr("iter")()) {
        std::string value = to_text(lookup(below, name, ""));
        if (!value.empty()) values.push_back(std::move(value));
    }
    return values;
}

}  // namespace qorv::runtime
