// Drawing operations sorted by their kind, for the code that examines a figure.
#pragma once

#include <vector>

#include "common/ops.hpp"

namespace qorv {

/// The shapes of one kind, in order.
template <class Kind>
std::vector<Kind> shapes_of(const Ops& ops) {
    std::vector<Kind> shapes;
    for (const Op& op : ops) {
        if (const Kind* shape = op.as<Kind>()) shapes.push_back(*shape);
    }
    return shapes;
}

}  // namespace qorv
