// An elevation marker: its value as text, and its figure around the level point at the origin.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::elevation {

enum class Style {
    Rzut,      ///< in plan: a cross
    Okrag,     ///< in plan, where two outline lines meet: a circle
    Przekroj,  ///< in section: an arrowhead
};

/// The style's word at the prompt and in block names.
std::string_view keyword(Style style);
std::optional<Style> style_of(std::string_view word);

/// The unit of the drawing; a marker's value is always in metres.
enum class Unit { Centimetre, Metre };

/// What the markers of one run have in common.
struct Marking {
    Style wariant = Style::Przekroj;
    Unit unit = Unit::Centimetre;
    double h = 0.0;        ///< of the digits; zero or less stands for the drawing's text height
    bool by_hand = false;  ///< the value was typed and has nothing to do with the base

    /// Metres per drawing unit.
    double mnoznik() const { return unit == Unit::Centimetre ? 0.01 : 1.0; }

    /// The value of a marker that stands at `y`.
    double level(double y, double datum_y) const { return (y - datum_y) * mnoznik(); }
};

/// As the drawing standard writes a level: +3,500, -1,200, ±0,000.
std::string _fmt(double v);

/// The figure for digits of height `h`. In section, the `zero` level has a closed, half-filled arrowhead.
Ops _ops_symbol(Style wariant, double h, const std::string& wartosc, bool zero);

/// The figure of a level in metres; one that is not known shows "#".
Ops figure(const Marking& marking, std::optional<double> v);

}  // namespace qorv::elevation
