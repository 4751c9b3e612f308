// The block references that a drawing holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/host/com.hpp"
#include "binding/host/database.hpp"

namespace qorv::host {

struct PlacedBlock {
    std::string name;  ///< of the definition
    Point3 at;
    double rotation;     ///< 0 when it cannot be read
    std::string handle;  ///< known only through COM
    std::string layer;   ///< empty when it cannot be read
};

/// Nothing when its definition cannot be read. Raises for any other entity than a block reference.
std::optional<PlacedBlock> as_placed_block(const Entity& entity);

// The references in model space, in its order; one that cannot be read is left out.

/// Misses the references that the host gives untyped, and is empty when model space cannot be opened.
std::vector<PlacedBlock> placed_blocks(const Database& database);

/// Sees them all. Raises when model space cannot be reached.
std::vector<PlacedBlock> placed_blocks(const ComDocument& document);

}  // namespace qorv::host
