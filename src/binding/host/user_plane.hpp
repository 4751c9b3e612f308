// The plane in which the user draws, and block references that lie in it.
#pragma once

#include "binding/host/database.hpp"
#include "common/ucs.hpp"

namespace qorv::host {

/// The current user coordinate system, or the world's when it cannot be read.
Ucs _ucs(const Database& database);

/// A new reference at a point of the user's plane, lying in that plane as far as the host will turn it.
Entity new_reference(const ObjectId& definition, const Ucs& ucs, Point at);

}  // namespace qorv::host
