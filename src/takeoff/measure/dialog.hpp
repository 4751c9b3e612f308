// The options of a measurement, from a window or from two questions at the command line.
#pragma once

#include <optional>
#include <string>

#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

enum class Mode { Sides, Distance, Unknown };

struct Request {
    Mode mode;
    LabelStyle style;
    std::string answer;  ///< the mode as it was typed
};

/// Nothing when the user cancels. Unless a valid height is entered, the last one stays.
std::optional<Request> ask_request(double last_height);

}  // namespace qorv::measure
