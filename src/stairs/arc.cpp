#include "stairs/arc.hpp"

#include <cmath>
#include <numeric>
#include <utility>

#include "common/arithmetic.hpp"
#include "common/text.hpp"

namespace qorv::stairs {
namespace {

/// Roughly centred below the arc, which is sampled: its box would be that of the whole circle.
Text label_below(const Arc& arc, std::string label, double hl) {
    constexpr int samples = 12;
    Points points;
    for (int k = 0; k <= samples; ++k) {
        points.push_back(arc.radius * direction(arc.start + (arc.end - arc.start) * k / samples));
    }
    const Box box = *bounds(points);
    const double half_width = static_cast<double>(text_length(label)) * hl * 0.3;
    return {{box.centre().x - half_width, box.min.y - 1.8 * hl}, std::move(label), hl};
}

}  // namespace

ArcFlight::ArcFlight(const ArcOptions& p)
    : ri(p.ri),
      ro(p.ri + p.szer),
      rm(std::midpoint(ri, ro)),
      szer(p.szer),
      n(p.n),
      sgn(p.clockwise ? -1.0 : 1.0),
      a0(radians(p.a0)),
      sw(radians(std::abs(p.sweep))),
      da(divide(sw, n)),
      full_turn(std::abs(p.sweep) >= 360.0) {}

Figure ArcFlight::figure(std::string label) const {
    const auto arc = [&](double radius) {
        return sgn > 0 ? Arc{{}, radius, a0, a0 + sw} : Arc{{}, radius, a0 - sw, a0};
    };
    // The host keeps the angles of an arc within one turn, so a whole turn or more must be a circle.
    const auto ring = [&](double radius, const Element& of) {
        return full_turn ? Op(Circle{{}, radius}, of.pen()) : Op(arc(radius), of.pen());
    };
    const auto edge = [&](int i) { return direction(a0 + sgn * i * da); };

    Ops ops{ring(ri, element::bieg), ring(ro, element::bieg)};
    for (int i = 0; i <= n; ++i) ops.push_back(Line{ri * edge(i), ro * edge(i)});
    ops.push_back(ring(rm, element::wejscie));
    _grot(ops, rm * edge(n), sgn * left_normal(edge(n)), head_for(tread_at(rm), szer));
    ops.push_back(label_below(arc(ro), std::move(label), description_height(tread_at(rm))));

    const Point corner = _bbox_ops(ops, Texts::Ignored).min;
    const double th = table_text_height(tread_at(rm));
    return {std::move(ops), {corner.x, corner.y - 2.0 * th}, th};
}

}  // namespace qorv::stairs
