// Picking the boundary, and reading it whether or not the host's binding can type it.
#pragma once

#include <optional>
#include <string>

#include "symbols/boundary/survey.hpp"

namespace qorv::boundary {

struct Picked {
    Outline outline;
    std::optional<std::string> handle;
};

/// Nothing after Escape, or when the entity gives fewer than two vertices.
std::optional<Picked> _wskaz_granice();

}  // namespace qorv::boundary
