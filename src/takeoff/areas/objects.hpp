// The objects mode: measures a selection, and marks what it had to leave out.
#pragma once

#include <optional>
#include <vector>

#include "binding/host/entity.hpp"
#include "takeoff/areas/figures.hpp"

namespace qorv::areas {

/// The size of a typed entity, if it has an area; a perimeter that cannot be read counts as 0.
std::optional<Size> typed_size(const host::Entity& entity);

struct Takeoff {
    std::vector<Record> rekordy;  ///< in the order of the selection
    int pominiete = 0;
};

Takeoff _tryb_obiekty();

}  // namespace qorv::areas
