// What the user chooses before picking the outline.
#pragma once

#include <optional>
#include <string_view>

#include "roof/notation.hpp"

namespace qorv::roof {

enum class Kind { Hip, Gable, Tent, Shed, Flat };

/// "kopertowy", "dwuspadowy", ...
std::string_view code_of(Kind kind);

struct Options {
    Kind typ;
    Slope slope;
    double okap_cm = 0.0;
    bool koloruj = true;  ///< draw on the roof layers, not on the current one
    bool oblicz = true;   ///< give the report and its table
};

/// From a window, or without a toolkit from the command line. Only the window can be cancelled.
std::optional<Options> ask_options();

}  // namespace qorv::roof
