#include "terrain/model/spatial_order.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace qorv::terrain {
namespace {

/// A group this small is near enough as a whole.
constexpr Index SMALL_GROUP = 8;
/// A cell that holds this many points is given cells of its own. Along a road 360 km long, cells of 5.6 m
/// hold up to 14 points, which halving orders more cheaply.
constexpr std::size_t CROWDED = 1024;

/// Cells across the longer side of the points' box; the cells are square. They are numbered along a curve
/// that passes through each cell once, each step to a neighbouring cell, so that cells near in number lie
/// near in plan. Cells stretched to the box would not be: along a strip of scan lines a hundred times longer
/// than wide, a cell would be a hundred times longer than high, and the curve would cross the strip's rows
/// again and again at every scale, where in square cells it follows the strip from one end to the other.
constexpr int CELL_BITS = 16;

struct Ranked {
    std::uint32_t cell;
    Index number;
};

/// Of a coordinate, the cell's column or row, counted from `low` in cells of `extent` over the cells' number.
/// Halved first, so that no difference overflows: `extent` is half the box's longer side.
/// `within` is left as the place inside the cell, from 0 to 1.
std::uint32_t cell_along(double value, double low, double extent, double& within) {
    within = 0.0;
    if (!(extent > 0.0)) return 0;
    const double share = std::clamp((0.5 * value - 0.5 * low) / extent, 0.0, 1.0) * ((1u << CELL_BITS) - 1);
    const auto cell = static_cast<std::uint32_t>(share);
    within = share - cell;
    return cell;
}

/// Of a place inside a cell, from 0 to 1, the column or row of the cell's own cells.
std::uint32_t inner_cell(double within) {
    return std::min(static_cast<std::uint32_t>(within * (1u << CELL_BITS)), (1u << CELL_BITS) - 1);
}

/// One step of the curve into a quarter: the square is quartered again and again, the quarters taken in an
/// order that turns and mirrors with the quarter, so that the last cell of one quarter meets the first of the
/// next. The turn and the mirror so far are two bits of `state`; the quarter's column and row bits choose it
/// among the four. Gives the quarter's place among them in the low two bits and the state inside it above
/// them.
constexpr std::uint32_t step_into_quarter(std::uint32_t state, std::uint32_t column_bit,
                                          std::uint32_t row_bit) {
    std::uint32_t mirrored = state & 1, turned = state >> 1;
    const std::uint32_t x = column_bit ^ mirrored, y = row_bit ^ mirrored;
    const std::uint32_t right = x ^ (turned & (x ^ y)), up = y ^ (turned & (x ^ y));
    const std::uint32_t turns = up ^ 1;
    mirrored ^= turns & right;
    turned ^= turns;
    return ((3 * right) ^ up) | (mirrored | turned << 1) << 2;
}

/// Every step, by the state and the two bits: a cell's place then costs a lookup a level.
constexpr std::array<std::uint8_t, 16> QUARTER_STEPS = [] {
    std::array<std::uint8_t, 16> steps{};
    for (std::uint32_t i = 0; i < steps.size(); ++i)
        steps[i] = static_cast<std::uint8_t>(step_into_quarter(i >> 2, (i >> 1) & 1, i & 1));
    return steps;
}();

/// The place of a cell on the curve, from the turn and mirror `state` of the square that holds the cells;
/// `state` is left as that of the cell, for a curve through its own cells that goes on as this one does.
std::uint32_t place_on_curve(std::uint32_t column, std::uint32_t row, std::uint32_t& state) {
    std::uint32_t place = 0;
    for (int level = CELL_BITS - 1; level >= 0; --level) {
        const std::uint32_t step =
            QUARTER_STEPS[state << 2 | ((column >> level) & 1) << 1 | ((row >> level) & 1)];
        place = (place << 2) | (step & 3);
        state = step >> 2;
    }
    return place;
}

/// By cell, a few bits at a time from the lowest, each pass keeping the order of the one before: linear in
/// the points, where comparing them would not be.
void sort_by_cell(std::span<Ranked> items) {
    constexpr int DIGIT_BITS = 11;
    constexpr std::uint32_t DIGITS = 1u << DIGIT_BITS;
    std::vector<Ranked> other(items.size());
    std::span<Ranked> from = items, to = other;
    for (int shift = 0; shift < 2 * CELL_BITS; shift += DIGIT_BITS) {
        const auto digit = [&](const Ranked& item) { return (item.cell >> shift) & (DIGITS - 1); };
        std::array<std::size_t, DIGITS> place{};
        for (const Ranked& item : from) ++place[digit(item)];
        std::exclusive_scan(place.begin(), place.end(), place.begin(), std::size_t{0});
        for (const Ranked& item : from) to[place[digit(item)]++] = item;
        std::swap(from, to);
    }
    if (from.data() != items.data()) std::ranges::copy(from, items.begin());
}

/// Copies of one point, the latest first: a build in rounds then finds each earlier copy of a round standing
/// where the latest already stands, and leaves it out, where in the order of their numbers each copy would
/// take the place of the one before and make its faces again. Of 100,000 points in profiles whose missing
/// points were written as 0 0, a tenth of them, the copies took 0.51 s in that order and 0.43 s latest first.
void latest_first(std::span<Ranked> copies) {
    // In the order of their numbers as the cells were sorted, unless halving moved them.
    if (std::ranges::is_sorted(copies, {}, &Ranked::number)) {
        std::ranges::reverse(copies);
    } else {
        std::ranges::sort(copies, std::ranges::greater{}, &Ranked::number);
    }
}

/// Whether the group holds copies of one point alone, which need no order but the latest first.
bool copies_of_one(std::span<const Ranked> group, std::span<const Point> points) {
    const Point first = points[group.front().number];
    return std::ranges::all_of(group, [&](const Ranked& item) { return points[item.number] == first; });
}

/// Brings the points of one crowded cell into order by halving them across their longer side again and again,
/// which a cluster needs. Copies of one point need no halving: a million of them took 0.32 s halved to the
/// end, and 0.20 s left whole.
void halve(std::span<Ranked> group, std::span<const Point> points) {
    if (group.size() <= SMALL_GROUP) return;
    Box box{points[group.front().number], points[group.front().number]};
    for (const Ranked& item : group) box.include(points[item.number]);
    if (box.min == box.max) {
        latest_first(group);
        return;
    }
    const auto axis = box.width() > box.height() ? &Point::x : &Point::y;
    const auto half = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
    std::ranges::nth_element(group, half, {}, [&](const Ranked& item) { return points[item.number].*axis; });
    halve({group.begin(), half}, points);
    halve({half, group.end()}, points);
}

/// Over the ranks from `first` on, halved as a balanced tree: of the earliest points of two halves, the later
/// takes the earlier as its neighbour; in a small group every point takes the earliest. Gives the rank of the
/// earliest point.
Index link(std::span<const Ranked> by_rank, std::span<Placement> placements, Index first, Index count) {
    if (count <= SMALL_GROUP) {
        Index earliest = first;
        for (Index rank = first; rank < first + count; ++rank) {
            if (by_rank[rank].number < by_rank[earliest].number) earliest = rank;
        }
        for (Index rank = first; rank < first + count; ++rank)
            placements[by_rank[rank].number] = {rank, earliest};
        return earliest;
    }
    const Index half = count / 2;
    Index earlier = link(by_rank, placements, first, half);
    Index later = link(by_rank, placements, first + half, count - half);
    if (by_rank[later].number < by_rank[earlier].number) std::swap(earlier, later);
    placements[by_rank[later].number].neighbour = earlier;
    return earlier;
}

}  // namespace

std::vector<Placement> spatial_order(std::span<const Point> points) {
    const auto count = static_cast<Index>(points.size());
    if (count == 0) return {};
    const Box box = *bounds(points);
    std::vector<Ranked> by_rank(count);
    const double extent = std::max(0.5 * box.max.x - 0.5 * box.min.x, 0.5 * box.max.y - 0.5 * box.min.y);
    // A point's cell, and its place inside it.
    struct InCell {
        std::uint32_t column, row;
        double across, up;
    };
    const auto in_cell = [&](Point point) {
        InCell cell{};
        cell.column = cell_along(point.x, box.min.x, extent, cell.across);
        cell.row = cell_along(point.y, box.min.y, extent, cell.up);
        return cell;
    };
    for (Index i = 0; i < count; ++i) {
        const InCell cell = in_cell(points[i]);
        std::uint32_t state = 0;
        by_rank[i] = {place_on_curve(cell.column, cell.row, state), i};
    }
    sort_by_cell(by_rank);
    const auto by_cell = [](std::span<Ranked> items, auto each) {
        for (auto begin = items.begin(); begin != items.end();) {
            const auto end = std::ranges::find_if(
                begin, items.end(), [&](const Ranked& item) { return item.cell != begin->cell; });
            each(std::span<Ranked>(begin, end));
            begin = end;
        }
    };
    // A site with one stray far away crowds its points into a few cells: the curve goes on through the
    // cells of each of those, and only what still crowds one of them is halved. The 90,000 points of a 1 m
    // grid with 0.1 mm of noise, the missing tenth written as 0 0, lie in 13 cells of 113 m; halving them
    // took 5 % of the build, and on the curve the whole build takes 4 % less.
    by_cell(by_rank, [&](std::span<Ranked> cell) {
        if (cell.size() < CROWDED) {
            halve(cell, points);
            return;
        }
        if (copies_of_one(cell, points)) {
            latest_first(cell);
            return;
        }
        // The curve goes on through the cell's own cells as it entered the cell, which all its points share.
        const InCell first = in_cell(points[cell.front().number]);
        std::uint32_t entered = 0;
        place_on_curve(first.column, first.row, entered);
        for (Ranked& item : cell) {
            const InCell inside = in_cell(points[item.number]);
            std::uint32_t state = entered;
            item.cell = place_on_curve(inner_cell(inside.across), inner_cell(inside.up), state);
        }
        sort_by_cell(cell);
        by_cell(cell, [&](std::span<Ranked> inner) { halve(inner, points); });
    });

    std::vector<Placement> placements(count);
    link(by_rank, placements, 0, count);
    // Along a survey's rows the point before is nearer than any that the halves give: the earliest point of
    // the half beside a point at the start of a new row lies as far off as the half is wide.
    const auto apart = [](Point a, Point b) { return dot(b - a, b - a); };
    for (Index i = 1; i < count; ++i) {
        const Point linked = points[by_rank[placements[i].neighbour].number];
        if (apart(points[i], points[i - 1]) < apart(points[i], linked))
            placements[i].neighbour = placements[i - 1].rank;
    }
    return placements;
}

std::vector<Placement> first_placed(std::span<const Placement> placements, Index count) {
    // Each rank's place among those of the first points; a point's neighbour is numbered no later than it.
    std::vector<Index> closed_up(placements.size(), NO_INDEX);
    for (Index i = 0; i < count; ++i) closed_up[placements[i].rank] = 0;
    Index next = 0;
    for (Index& rank : closed_up) {
        if (rank != NO_INDEX) rank = next++;
    }
    std::vector<Placement> first(count);
    for (Index i = 0; i < count; ++i)
        first[i] = {closed_up[placements[i].rank], closed_up[placements[i].neighbour]};
    return first;
}

}  // namespace qorv::terrain
