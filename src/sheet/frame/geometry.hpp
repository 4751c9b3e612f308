// The ISO sheets and their frame, in millimetres. The origin is the inner lower-right corner of the frame,
// which is where a title block has its own.
#pragma once

#include <array>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::sheet::frame {

struct Format {
    std::string_view key;
    double w;
    double h;

    /// The standard has A4 upright only.
    constexpr bool is_landscape_a4() const { return key == "A4L"; }
};

inline constexpr std::array<Format, 6> FORMATY{{
    {"A4", 210.0, 297.0},
    {"A4L", 297.0, 210.0},
    {"A3", 420.0, 297.0},
    {"A2", 594.0, 420.0},
    {"A1", 841.0, 594.0},
    {"A0", 1189.0, 841.0},
}};

/// The line width of the drawing frame.
inline constexpr double W_RAMKA = 0.5;

/// Upright A4 for a key that names no format.
Format format_named(std::string_view key);

/// The thin lines: the sheet's edge and its centring marks.
Ops _linie_ramki(const Format& format);

/// The drawing frame, counter-clockwise from its lower-left corner.
Points _ramka_narozniki(const Format& format);

/// The middle of the left margin.
Point left_margin_centre(const Format& format);

}  // namespace qorv::sheet::frame
