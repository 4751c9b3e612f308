#pragma once

#include <variant>

#include "symbols/elevation/marker.hpp"

namespace qorv::elevation {

struct Cancelled {};
struct Refresh {};

/// What the user wants: nothing, the markers recomputed, or new ones.
using Request = std::variant<Cancelled, Refresh, Marking>;

/// Asks in a window, or at the command line when there is no toolkit.
Request _panel();

}  // namespace qorv::elevation
