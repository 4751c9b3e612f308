// The host's system variables.
#pragma once

#include <optional>
#include <string>

namespace qorv::host {

// Each gives nothing when the variable cannot be read, for whatever reason, or is an empty text.
std::optional<double> real_variable(const char* name);
std::optional<int> integer_variable(const char* name);
std::optional<std::string> text_variable(const char* name);

/// TEXTSIZE, or 2.5 when it is unreadable or not positive.
double text_height();

}  // namespace qorv::host
