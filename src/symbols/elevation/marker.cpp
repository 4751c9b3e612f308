/*
 * Formats a level and builds its figure as a list of drawing operations around the origin. The
 * entry point is figure, which makes the text, decides on the zero form and passes both to
 * _ops_symbol to pick the style. Each style draws its own mark, and shared helpers then add the
 * leader, the reference line and the text. Sizes are multiples of the digit height, so a height of
 * 0 must be resolved beforehand.
 */
#include "symbols/elevation/marker.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"

namespace qorv::elevation {
namespace {

/// In the order of Style.
constexpr std::array<std::string_view, 3> style_keywords = {"Rzut", "Okrag", "Przekroj"};

constexpr Point level_point{0.0, 0.0};

// Half of the last digit shown: 0.0004 counts as zero and so takes neither plus nor minus.
bool is_zero_level(double v) { return std::abs(v) < 0.0005; }

Polyline stroke(Point from, Point to) { return {{from, to}}; }

/// Completes a figure: its leader ends at `knee`, where the reference line starts under the value.
Ops with_value(Ops mark, Point leader_start, Point knee, double line_length, const std::string& wartosc,
               double h) {
    mark.push_back(stroke(leader_start, knee));
    mark.push_back(stroke(knee, knee + Point{line_length, 0.0}));
    mark.push_back(Text{knee + Point{0.15 * h, 0.25 * h}, wartosc, h});
    return mark;
}

// For h = 2.5 the knee is at (2.5, 2.5), the line runs 3.5 to the right and the text starts at
// (2.875, 3.125).
Ops in_plan(const Ops& mark, Point leader_start, double h, const std::string& wartosc) {
    return with_value(mark, leader_start, {h, h}, 1.4 * h, wartosc, h);
}

Ops in_section(const Ops& arrowhead, double h, double hl, const std::string& wartosc) {
    return with_value(arrowhead, {0.0, hl}, {0.0, hl + 0.6 * h}, 1.6 * h, wartosc, h);
}

Ops _ops_krzyzyk(double h, const std::string& wartosc) {
    const double s = 0.55 * h;
    return in_plan({stroke({-s, -s}, {s, s}), stroke({-s, s}, {s, -s})}, level_point, h, wartosc);
}

Ops _ops_okrag(double h, const std::string& wartosc) {
    const double r = 0.35 * h;
    // 0.71 is about the cosine of 45 degrees, so the leader starts on the rim of the circle, not
    // at its centre.
    return in_plan({Circle{level_point, r}}, {0.71 * r, 0.71 * r}, h, wartosc);
}

Ops _ops_otwarty(double h, double hl, const std::string& wartosc) {
    return in_section({stroke(level_point, {-hl, hl}), stroke(level_point, {hl, hl})}, h, hl, wartosc);
}

Ops _ops_zero(double h, double hl, const std::string& wartosc) {
    // The first point is repeated to close the outline; the solid then fills only the half with x
    // from 0 to hl.
    const Polyline outline{{level_point, {-hl, hl}, {hl, hl}, level_point}};
    const Solid right_half{level_point, {hl, hl}, {0.0, hl}};
    return in_section({outline, right_half}, h, hl, wartosc);
}

}  // namespace

std::string_view keyword(Style style) { return style_keywords[static_cast<std::size_t>(style)]; }

std::optional<Style> style_of(std::string_view word) {
    const auto found = std::ranges::find(style_keywords, word);
    if (found == style_keywords.end()) return std::nullopt;
    return static_cast<Style>(found - style_keywords.begin());
}

std::string _fmt(double v) {
    // NaN fails this comparison and so goes on to require_finite.
    if (is_zero_level(v)) return "±0,000";
    return (v > 0.0 ? "+" : "-") + with_comma(std::abs(require_finite(v)), 3);
}

Ops _ops_symbol(Style wariant, double h, const std::string& wartosc, bool zero) {
    if (wariant == Style::Rzut) return _ops_krzyzyk(h, wartosc);
    if (wariant == Style::Okrag) return _ops_okrag(h, wartosc);
    const double hl = 0.6 * h;
    return zero ? _ops_zero(h, hl, wartosc) : _ops_otwarty(h, hl, wartosc);
}

Ops figure(const Marking& marking, std::optional<double> v) {
    // An unknown value does not count as zero: in section it gets the open arrowhead.
    return _ops_symbol(marking.wariant, marking.h, v ? _fmt(*v) : "#", v && is_zero_level(*v));
}

}  // namespace qorv::elevation
