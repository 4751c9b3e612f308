#include "roof/arrows.hpp"

#include <algorithm>

#include "common/arithmetic.hpp"
#include "common/text.hpp"

namespace qorv::roof {
namespace {

// In text heights.
constexpr double head_length = 2.0;
constexpr double head_half_width = 0.7;
constexpr double crossbar_half_length = 0.9;
constexpr double label_gap = 1.3;
constexpr double letter_width = 0.62;
constexpr double tail_from_eave = 3.0;
constexpr double tip_from_eave = 1.0;

/// Centred above the shaft, and never upside down. An upright label reads upwards.
Text label_along(const Line& shaft, const std::string& label, double h) {
    double angle = angle_of(shaft.to - shaft.from);
    Point above = left_normal(heading(shaft));
    if (is_upside_down(angle) || angle == -pi / 2) {
        angle += pi;
        above = -above;
    }
    const double width = letter_width * h * static_cast<double>(text_length(label));
    return {_mid(shaft) + above * label_gap * h - direction(angle) * width / 2.0, label, h, angle};
}

}  // namespace

double _h(std::span<const Point> poly, double text_height) {
    const Box box = bounds(poly).value_or(Box{});
    return std::max(text_height, 0.02 * std::min(box.width(), box.height()));
}

std::vector<Arrow> _annot_krawedzie(const Lines& eaves, double h) {
    std::vector<Arrow> arrows;
    for (const Line& eave : eaves) {
        const auto inside = [&](double depth) { return _mid(eave) + inward(eave) * depth * h; };
        arrows.push_back({inside(tail_from_eave), inside(tip_from_eave), true});
    }
    return arrows;
}

Ops _strzalka(const Arrow& arrow, double h, const std::string& etykieta) {
    const Line shaft{arrow.p_gora, arrow.p_dol};
    if (length_of(shaft) < same_place) return {};

    const Point down = heading(shaft);
    const Point base = shaft.to - down * head_length * h;
    const Point barb = left_normal(down) * head_half_width * h;
    const Point bar = left_normal(down) * crossbar_half_length * h;
    Ops ops{shaft, Solid{shaft.to, base + barb, base - barb}, Line{shaft.from + bar, shaft.from - bar}};
    if (arrow.labelled) ops.emplace_back(label_along(shaft, etykieta, h));
    return ops;
}

}  // namespace qorv::roof
