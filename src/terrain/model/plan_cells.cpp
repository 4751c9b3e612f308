#include "terrain/model/plan_cells.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "terrain/coordinates.hpp"

namespace qorv::terrain {
namespace {

/// Whole numbers kept as doubles, which hold any rounded quotient exactly. Adding zero turns -0 into 0.
Point cell_of(Point p, double width) {
    const Point cell{std::nearbyint(p.x / width) + 0.0, std::nearbyint(p.y / width) + 0.0};
    require_coordinates(cell);
    return cell;
}

/// Round coordinates differ only in their high bits, so these are folded down before each multiplication.
std::size_t hash_of(Point cell) {
    const auto mix = [](std::uint64_t bits) {
        constexpr std::uint64_t golden_ratio = 0x9E3779B97F4A7C15;
        return (bits ^ bits >> 32) * golden_ratio;
    };
    const auto x = std::bit_cast<std::uint64_t>(cell.x), y = std::bit_cast<std::uint64_t>(cell.y);
    return static_cast<std::size_t>(mix(mix(x) + y) >> 32);
}

}  // namespace

std::vector<Index> first_in_cell(std::span<const Point> points, double tolerance) {
    const double width = std::max(tolerance, FINEST_CELL);
    Points cells(points.size());
    std::ranges::transform(points, cells.begin(), [width](Point p) { return cell_of(p, width); });

    // An open hash table, at most half full: a node for each of a million points would cost far more.
    std::vector<Index> table(std::bit_ceil(2 * cells.size()), NO_INDEX);
    const std::size_t mask = table.size() - 1;
    std::vector<Index> first(cells.size());
    for (Index i = 0; i < cells.size(); ++i) {
        std::size_t slot = hash_of(cells[i]) & mask;
        while (table[slot] != NO_INDEX && cells[table[slot]] != cells[i]) slot = (slot + 1) & mask;
        if (table[slot] == NO_INDEX) table[slot] = i;
        first[i] = table[slot];
    }
    return first;
}

}  // namespace qorv::terrain
