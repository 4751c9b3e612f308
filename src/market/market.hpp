// The market that an installation serves, kept in its state file.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "binding/runtime/json.hpp"

namespace qorv::market {

inline constexpr std::array<std::string_view, 3> RYNKI = {"PL", "DE", "RO"};
inline constexpr std::string_view DOMYSLNY = "PL";
inline constexpr const char* CURRENT_FILE = "current.json";
inline constexpr const char* POLE = "rynek";

using Labels = std::array<std::pair<std::string_view, std::string_view>, RYNKI.size()>;

inline constexpr Labels ENDONIM = {{{"PL", "Polski"}, {"DE", "Deutsch"}, {"RO", "Română"}}};
inline constexpr Labels FLAGA = {{{"PL", "🇵🇱"}, {"DE", "🇩🇪"}, {"RO", "🇷🇴"}}};

/// One of RYNKI; the default for a code that is none of them.
std::string_view znormalizuj(std::string_view code);

/// The state file of a folder. One that is missing, damaged or no object is empty; one that is there but
/// cannot be read raises OSError.
runtime::JsonObject _current(std::string_view folder);

/// Never fails.
std::string_view rynek(std::string_view folder);

/// Replaces the state file in one step, keeping the keys of its other writers. Gives the code stored.
std::string_view ustaw_rynek(std::string_view code, std::string_view folder);

}  // namespace qorv::market
