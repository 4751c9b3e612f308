/*
 * Reduces each drawing operation to the points that span it, with one overload of span_of for each
 * kind of shape, chosen through std::visit. The same points answer two questions: where a figure
 * lies, and whether its coordinates are finite. Radii, angles and text heights are not points, so
 * a second set of overloads checks those.
 */
#include "common/ops.hpp"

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

/// Whether the numbers of a shape that are not points are finite.
template <class Shape>
bool measures_finite(const Shape&) {
    // Lines, polylines and solids have no measures besides their points; for the other kinds the
    // plain overloads below win over this template.
    return true;
}
bool measures_finite(const Arc& arc) { return all_finite({arc.radius, arc.start, arc.end}); }
bool measures_finite(const Circle& circle) { return all_finite({circle.radius}); }
bool measures_finite(const Text& text) { return all_finite({text.height, text.rotation}); }

}  // namespace

// The remainder lies within half a turn of zero: 350 degrees becomes -10 and is upright, 200
// becomes -160 and is not.
bool is_upside_down(double rotation) { return std::abs(std::remainder(rotation, 2.0 * pi)) > pi / 2.0; }

bool is_finite(const Op& op) {
    return std::visit([](const auto& shape) { return is_finite(span_of(shape)) && measures_finite(shape); },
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
