#include "terrain/model/spatial_order.hpp"

#include <algorithm>

namespace qorv::terrain {
namespace {

struct NumberedPoint {
    Point at;
    Index number;
};

/// Brings the `count` points from `first` on into the order of their ranks.
void arrange(std::span<NumberedPoint> all, Index first, Index count) {
    if (count <= SMALL_GROUP) return;
    const auto group = all.subspan(first, count);
    Box box{group.front().at, group.front().at};
    for (const NumberedPoint& point : group) box.include(point.at);
    const auto axis = box.width() > box.height() ? &Point::x : &Point::y;
    const Index half = count / 2;
    std::ranges::nth_element(group, group.begin() + half, {},
                             [axis](const NumberedPoint& point) { return point.at.*axis; });
    arrange(all, first, half);
    arrange(all, first + half, count - half);
}

}  // namespace

std::vector<Index> spatial_order(std::span<const Point> points) {
    const auto count = static_cast<Index>(points.size());
    std::vector<NumberedPoint> ranked(count);
    for (Index i = 0; i < count; ++i) ranked[i] = {points[i], i};
    arrange(ranked, 0, count);

    std::vector<Index> ranks(count);
    for (Index rank = 0; rank < count; ++rank) ranks[ranked[rank].number] = rank;
    return ranks;
}

}  // namespace qorv::terrain
