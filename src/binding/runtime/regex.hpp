// The runtime's regular expressions, which unlike std::regex keep their stack on a large text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// What the pattern's first group holds in the first match.
inline std::optional<std::string> first_group(std::string_view pattern, std::string_view text) {
    const py::object match = import("re").attr("search")(pattern, text);
    if (match.is_none()) return std::nullopt;
    return to_text(match.attr("group")(1));
}

/// A pattern that matches the text itself.
inline std::string escape_pattern(std::string_view text) {
    return to_text(import("re").attr("escape")(text));
}

}  // namespace qorv::runtime
