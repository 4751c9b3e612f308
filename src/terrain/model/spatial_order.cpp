#include "terrain/model/spatial_order.hpp"

#include <algorithm>

namespace qorv::terrain {
namespace {

struct NumberedPoint {
    Point at;
    Index number;
    Index neighbour = 0;
};

/// A group this small is near enough as a whole.
constexpr Index SMALL_GROUP = 8;

/// Brings the `count` points from `first` on into the order of their ranks, by halving them across their
/// longer side again and again. Of the earliest points of two halves, the later takes the earlier as its
/// neighbour. Gives the rank of the group's earliest point.
Index arrange(std::span<NumberedPoint> all, Index first, Index count) {
    const auto group = all.subspan(first, count);
    if (count <= SMALL_GROUP) {
        std::ranges::iter_swap(group.begin(), std::ranges::min_element(group, {}, &NumberedPoint::number));
        for (NumberedPoint& point : group) point.neighbour = first;
        return first;
    }
    Box box{group.front().at, group.front().at};
    for (const NumberedPoint& point : group) box.include(point.at);
    const auto axis = box.width() > box.height() ? &Point::x : &Point::y;
    const Index half = count / 2;
    std::ranges::nth_element(group, group.begin() + half, {},
                             [axis](const NumberedPoint& point) { return point.at.*axis; });

    Index earlier = arrange(all, first, half), later = arrange(all, first + half, count - half);
    if (all[later].number < all[earlier].number) std::swap(earlier, later);
    all[later].neighbour = earlier;
    return earlier;
}

}  // namespace

std::vector<Placement> spatial_order(std::span<const Point> points) {
    const auto count = static_cast<Index>(points.size());
    std::vector<NumberedPoint> ranked(count);
    for (Index i = 0; i < count; ++i) ranked[i] = {points[i], i};
    if (count > 0) arrange(ranked, 0, count);

    std::vector<Placement> placements(count);
    for (Index rank = 0; rank < count; ++rank)
        placements[ranked[rank].number] = {rank, ranked[rank].neighbour};
    return placements;
}

}  // namespace qorv::terrain
