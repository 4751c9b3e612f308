#include "common/ops.hpp"

#include <algorithm>
#include <cmath>

#include "common/arithmetic.hpp"

namespace qorv {
namespace {

Points square_around(Point centre, double radius) {
    return {centre - Point{radius, radius}, centre + Point{radius, radius}};
}

Points span_of(const Line& line) { return {line.from, line.to}; }
Points span_of(const Polyline& polyline) { return polyline.points; }
Points span_of(const Arc& arc) { return square_around(arc.centre, arc.radius); }
Points span_of(const Circle& circle) { return square_around(circle.centre, circle.radius); }
Points span_of(const Text& text) { return {text.at}; }

Points span_of(const Solid& solid) {
    return solid.d ? Points{solid.a, solid.b, solid.c, *solid.d} : Points{solid.a, solid.b, solid.c};
}

template <class Shape>
std::vector<double> measures_of(const Shape&) {
    return {};
}
std::vector<double> measures_of(const Arc& arc) { return {arc.radius, arc.start, arc.end}; }
std::vector<double> measures_of(const Circle& circle) { return {circle.radius}; }
std::vector<double> measures_of(const Text& text) { return {text.height, text.rotation}; }

}  // namespace

bool is_upside_down(double rotation) { return std::abs(std::remainder(rotation, 2.0 * pi)) > pi / 2.0; }

bool is_finite(const Op& op) {
    return std::visit(
        [](const auto& shape) {
            return is_finite(span_of(shape)) &&
                   std::ranges::all_of(measures_of(shape), [](double value) { return std::isfinite(value); });
        },
        op.shape);
}

Points points_of(const Ops& ops) {
    Points points;
    for (const Op& op : ops) {
        const Points own = std::visit([](const auto& shape) { return span_of(shape); }, op.shape);
        points.insert(points.end(), own.begin(), own.end());
    }
    return points;
}

}  // namespace qorv
