/*
 * Builds a ramp as lines and texts from the origin, in section or in plan. `ramp_figure` picks the
 * view, measures it together with its label and returns a spot below both, so a view has to be
 * complete before it is measured.
 */
#include "stairs/ramp.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace qorv::stairs {
namespace {

constexpr std::array handrail_heights = {75.0, 90.0};  // measured square to the slope
constexpr double break_spacing = 900.0;
constexpr double least_ramp_text = 12.0;

Ops ramp_section(const RampOptions& p, std::string label) {
    const Point top{p.dlugosc, p.wys};
    Ops ops{Polyline{{{0, 0}, {p.dlugosc, 0}, top, {0, 0}}}};
    if (p.porecze) {
        for (const double height : handrail_heights) {
            // The unit normal scaled by the height: for a ramp of 625 by 50 the rail at 75 is
            // shifted by about (-6.0, 74.8).
            const Point lift = height * left_normal(top) / length(top);
            ops.emplace_back(Line{lift, top + lift}, element::balustrada.pen());
        }
    }
    const double hs = std::max(0.12 * p.wys, least_ramp_text);
    ops.push_back(Text{{0, -1.6 * hs}, std::move(label), hs});
    return ops;
}

Ops ramp_plan(const RampOptions& p, std::string label) {
    const double dl = p.dlugosc;
    Ops ops{Polyline{{{0, 0}, {dl, 0}, {dl, p.szer}, {0, p.szer}, {0, 0}}}};

    const Point tail{0.06 * dl, p.szer / 2.0};
    _strzalka(ops, {dl - tail.x, tail.y}, tail, head_for(std::min(0.05 * dl, 60.0), p.szer));
    ops.push_back(znak_wejscia(tail, p.szer));

    const int breaks = checked_steps(dl / break_spacing);
    for (int i = 1; i <= breaks; ++i) {
        const double x = i * break_spacing;
        // Leaves out a line on or past the end: for a length of 1800 the line at 900 is drawn and
        // the one at 1800 is not.
        if (x < dl - 1.0) ops.emplace_back(Line{{x, 0}, {x, p.szer}}, element::przerwanie.pen());
    }
    const double hp = std::max(0.05 * std::min(dl, p.szer), least_ramp_text);
    ops.push_back(Text{{0, -1.5 * hp}, std::move(label), hp});
    return ops;
}

}  // namespace

Figure ramp_figure(const RampOptions& p, std::string label) {
    Ops ops = p.in_section ? ramp_section(p, std::move(label)) : ramp_plan(p, std::move(label));
    const Point corner = _bbox_ops(ops, Texts::Included).min;
    // The floor often decides in plan: 0.06 * 120 = 7.2 becomes 12.
    const double th = std::max(0.06 * (p.in_section ? p.wys : std::min(p.dlugosc, p.szer)), least_ramp_text);
    return {std::move(ops), {corner.x, corner.y - 1.5 * th}, th};
}

}  // namespace qorv::stairs
