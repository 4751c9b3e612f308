// The roof module's lines on the command line.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "binding/host/console.hpp"

namespace qorv::roof {

inline constexpr std::string_view QORV_VER = "2026-08-14f";

inline void _log(std::string_view s) { host::print(fmt::format("\n{}", s)); }

/// Ends a step that has no result by saying why.
inline std::nullopt_t give_up(std::string_view message) {
    _log(message);
    return std::nullopt;
}

/// A truth value as Python prints it.
inline std::string_view shown(bool value) { return value ? "True" : "False"; }

/// Prints debug lines, while the module's switch is on.
class Debug {
public:
    explicit Debug(std::function<bool()> is_on) : is_on_(std::move(is_on)) {}

    template <class... Values>
    void operator()(fmt::format_string<Values...> format, Values&&... values) const {
        if (is_on_()) _log("[DACH-DBG] " + fmt::format(format, std::forward<Values>(values)...));
    }

private:
    std::function<bool()> is_on_;
};

}  // namespace qorv::roof
