// The two ways in which the user describes a room. Neither refuses anything: an unreadable entry is left out.
#pragma once

#include <optional>

#include "binding/suite/acoustic_libraries.hpp"

namespace qorv::acoustics {

/// In a window; nothing when it is cancelled.
std::optional<Room> _panel(const suite::AcousticLibraries& libraries);

/// At the command line, which asks only for the type, the volume and the surfaces. Escape acts as Enter.
Room _panel_cli(const suite::AcousticLibraries& libraries);

}  // namespace qorv::acoustics
