// Times as the user's clock shows them.
#pragma once

#include <string>

namespace qorv::runtime {

/// Seconds since 1970 in a format of strftime(); raises for a time beyond the calendar.
std::string local_time_text(double seconds, const char* format);

}  // namespace qorv::runtime
