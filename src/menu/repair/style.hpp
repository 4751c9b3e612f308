// The look that the repair's two windows share.
#pragma once

#include "binding/dialog/fonts.hpp"
#include "binding/dialog/layout.hpp"

namespace qorv::menu {

using dialog::bold_font;
using dialog::plain_font;

inline constexpr const char* window_colour = "#f4f6fb";
inline constexpr const char* note_colour = "#777";

inline dialog::Look text_look(const dialog::Font& font, const char* colour) {
    return {.font = font, .foreground = colour, .background = window_colour, .justify = "left"};
}

}  // namespace qorv::menu
