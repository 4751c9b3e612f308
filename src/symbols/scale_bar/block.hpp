// The scale bar in the drawing: one block on its own layer.
#pragma once

#include <optional>

#include "common/ops.hpp"

namespace qorv::scale_bar {

enum class Space { Model, Paper };

/// Makes a new definition, so that earlier bars keep theirs, and inserts it where the user is working. Gives
/// the space that took it.
std::optional<Space> _emituj_blok(const Ops& ops, Point at);

}  // namespace qorv::scale_bar
