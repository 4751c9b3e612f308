// Block references: finding those that a drawing holds, and standing a new one in the user's plane.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/host/com.hpp"
#include "binding/host/database.hpp"
#include "common/ucs.hpp"

namespace qorv::host {

struct PlacedBlock {
    std::string name;  ///< of the definition
    Point3 at;
    double rotation;     ///< 0 when it cannot be read
    std::string handle;  ///< known only through COM
};

/// Nothing when its definition cannot be read. Raises for any other entity than a block reference.
std::optional<PlacedBlock> as_placed_block(const Entity& entity);

// The references in model space, in its order; one that cannot be read is left out.

/// Misses the references that the host gives untyped, and is empty when model space cannot be opened.
std::vector<PlacedBlock> placed_blocks(const Database& database);

/// Sees them all. Raises when model space cannot be reached.
std::vector<PlacedBlock> placed_blocks(const ComDocument& document);

/// True when the entity was deleted; never raises.
bool _skasuj_com(const ComDocument& document, std::string_view handle);

/// The same, natively.
bool _skasuj(const ObjectId& id);

/// The current user coordinate system, or the world's when it cannot be read.
Ucs _ucs(const Database& database);

/// A new reference at a point of the user's plane, lying in that plane as far as the host will turn it.
Entity new_reference(const ObjectId& definition, const Ucs& ucs, Point at);

}  // namespace qorv::host
