#include "terrain/model/earlier_neighbours.hpp"

#include <algorithm>

namespace qorv::terrain {
namespace {

struct NumberedPoint {
    Point at;
    Index number;
};

/// A group this small is near enough as a whole.
constexpr std::size_t SMALL_GROUP = 8;

/// Halves the group across its longer side, again and again. Of the earliest points of two halves, the later
/// takes the earlier as its neighbour. Gives the group's earliest point, which is left for the caller to
/// link.
Index link_group(std::span<NumberedPoint> group, std::vector<Index>& neighbours) {
    if (group.size() <= SMALL_GROUP) {
        const Index earliest = std::ranges::min(group, {}, &NumberedPoint::number).number;
        for (const NumberedPoint& point : group) neighbours[point.number] = earliest;
        return earliest;
    }
    Box box{group.front().at, group.front().at};
    for (const NumberedPoint& point : group) box.include(point.at);
    const auto axis = box.width() > box.height() ? &Point::x : &Point::y;
    const std::size_t half = group.size() / 2;
    std::ranges::nth_element(group, group.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const NumberedPoint& point) { return point.at.*axis; });

    const Index low = link_group(group.first(half), neighbours);
    const Index high = link_group(group.subspan(half), neighbours);
    neighbours[std::max(low, high)] = std::min(low, high);
    return std::min(low, high);
}

}  // namespace

std::vector<Index> earlier_neighbours(std::span<const Point> points) {
    std::vector<NumberedPoint> numbered(points.size());
    for (Index i = 0; i < points.size(); ++i) numbered[i] = {points[i], i};
    std::vector<Index> neighbours(points.size());
    if (!points.empty()) link_group(numbered, neighbours);
    return neighbours;
}

}  // namespace qorv::terrain
