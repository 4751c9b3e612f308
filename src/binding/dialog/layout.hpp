// How a widget looks and where it stands. Whatever is left unset stays as the toolkit has it.
#pragma once

#include <optional>
#include <string>

namespace qorv::dialog {

struct Font {
    std::string family = "Segoe UI";
    int size = 9;
    bool bold = false;
};

/// Pixels before and after: left and right, or above and below.
struct Padding {
    constexpr Padding(int both = 0) : before(both), after(both) {}
    constexpr Padding(int first, int second) : before(first), after(second) {}

    int before;
    int after;
};

struct Look {
    std::optional<int> width;  ///< characters, or pixels for a canvas
    std::optional<int> height;
    std::optional<Font> font;
    const char* foreground = nullptr;
    const char* background = nullptr;
    const char* justify = nullptr;  ///< of the lines of a text: "left", "center", "right"
    const char* anchor = nullptr;   ///< of the text in the widget: "w", "e", ...
    std::optional<int> wrap_length;
    std::optional<int> padx;  ///< inside the widget
    std::optional<int> pady;
    const char* outline = nullptr;  ///< the colour of a one-pixel border
    const char* pressed_foreground = nullptr;
    const char* pressed_background = nullptr;
    const char* relief = nullptr;  ///< "raised", "sunken", ...
    std::optional<int> border_width;
    const char* cursor = nullptr;
    const char* indicator = nullptr;  ///< the colour inside the box of a check button
};

struct Grid {
    int row = 0;
    int column = 0;
    int column_span = 1;
    int row_span = 1;
    const char* sticky = "";
    Padding padx;
    Padding pady;
};

struct Pack {
    const char* side = "top";
    const char* anchor = "center";
    const char* fill = "none";
    bool expand = false;
    Padding padx;
    Padding pady;
};

}  // namespace qorv::dialog
