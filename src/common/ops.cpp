#include "common/ops.hpp"

namespace qorv {
namespace {

Points square_around(Point centre, double radius) {
    return {centre - Point{radius, radius}, centre + Point{radius, radius}};
}

Points points_of(const Shape& shape) {
    return std::visit(Match{
                          [](const Line& line) {
                              return Points{line.from, line.to};
                          },
                          [](const Polyline& polyline) { return polyline.points; },
                          [](const Arc& arc) { return square_around(arc.centre, arc.radius); },
                          [](const Circle& circle) { return square_around(circle.centre, circle.radius); },
                          [](const Solid& solid) {
                              return solid.d ? Points{solid.a, solid.b, solid.c, *solid.d}
                                             : Points{solid.a, solid.b, solid.c};
                          },
                          [](const Text& text) { return Points{text.at}; },
                      },
                      shape);
}

}  // namespace

Points points_of(const Ops& ops) {
    Points points;
    for (const Op& op : ops) {
        const Points own = points_of(op.shape);
        points.insert(points.end(), own.begin(), own.end());
    }
    return points;
}

}  // namespace qorv
