// The figures of the north arrow. Each points along +y, is an outline with one half filled, and stands with
// the foot of its axis on `foot`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::north_arrow {

inline constexpr double DEF_ROZMIAR = 500.0;

struct Style {
    std::string_view key;
    Ops (*figure)(Point foot, double H);
};

/// In the order of the chooser and of the gallery.
extern const std::array<Style, 6> STYLE;

/// Raises KeyError for an unknown key.
const Style& style_named(std::string_view key);

/// The letter is geometry and not text, so that it is centred on the axis in every font.
Polyline _litera_N(Point foot, double hN);

struct Arrow {
    Style style;
    double H;

    /// The figure with the letter N above it.
    Ops draw(Point foot = {}) const;

    /// Says all there is to say about the arrow, so a definition of this name can be reused.
    std::string block_name() const;
};

/// Every style side by side, each above its key.
Ops gallery(Point foot, double H);

}  // namespace qorv::north_arrow
