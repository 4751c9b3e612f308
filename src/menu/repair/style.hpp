// The look that the repair's two windows share.
#pragma once

#include "binding/dialog/layout.hpp"
#include "binding/runtime/interpreter.hpp"

namespace qorv::menu {

inline constexpr const char* window_colour = "#f4f6fb";
inline constexpr const char* note_colour = "#777";

inline dialog::Font plain_font(int size) { return {runtime::is_windows() ? "Segoe UI" : "", size}; }
inline dialog::Font bold_font(int size) { return {plain_font(size).family, size, true}; }

inline dialog::Look text_look(const dialog::Font& font, const char* colour) {
    return {.font = font, .foreground = colour, .background = window_colour, .justify = "left"};
}

}  // namespace qorv::menu
