#include "terrain/model/walk_blocks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace qorv::terrain::detail {

namespace {

/// The numbers between two bounds, computed as if without rounding; the rounding is bounded apart.
struct Range {
    double low, high;

    /// The largest size of a number in it.
    double size() const { return std::max(-low, high); }
};

Range operator+(Range p, Range q) { return {p.low + q.low, p.high + q.high}; }
Range operator-(Range p, Range q) { return {p.low - q.high, p.high - q.low}; }
Range widened(Range p, double off) { return {p.low - off, p.high + off}; }
Range widened(double value, double off) { return {value - off, value + off}; }
Range operator*(double factor, Range p) {
    return factor >= 0.0 ? Range{factor * p.low, factor * p.high} : Range{factor * p.high, factor * p.low};
}
Range operator*(Range p, Range q) {
    const double ll = p.low * q.low, lh = p.low * q.high, hl = p.high * q.low, hh = p.high * q.high;
    return {std::min({ll, lh, hl, hh}), std::max({ll, lh, hl, hh})};
}

// Each end of a range below goes through at most 10 roundings from the coordinates, each off by 2^-53 of the
// size that the same sums of sizes bound; the bound takes 2^-40 of that. Coordinates whose differences are
// nought or between 2^-100 and 2^100 in size leave every product of four of them in the normal range, where
// rounding is a share of the value.
constexpr double ERROR = 0x1p-40, SMALLEST = 0x1p-100, LARGEST = 0x1p100;

bool sound(double value) {
    const double size = std::abs(value);
    return value == 0.0 || (size >= SMALLEST && size <= LARGEST);
}
bool sound_range(Range range) { return sound(range.low) && sound(range.high); }

}  // namespace

void WalkBlocks::add_level() {
    const std::vector<Block>& below = levels_.back();
    std::vector<Block> level(below.size() / 2);
    for (std::size_t j = 0; j < level.size(); ++j) {
        level[j] = below[2 * j];
        level[j].points.include(below[2 * j + 1].points);
        level[j].steps.include(below[2 * j + 1].steps);
        level[j].clear = below[2 * j].clear && below[2 * j + 1].clear;
    }
    levels_.push_back(std::move(level));
}

/// The largest block that ends where the walk stands is tried first, then its later half and so on; each one
/// passed leaves the walk at the start of a block at least as large.
Index WalkBlocks::passed_blocks(Point a, Point b, Index last, Index lowest) const {
    for (;;) {
        std::size_t level = 0;
        while (level + 1 < levels_.size() && last % (FIRST << (level + 1)) == 0) ++level;
        for (;; --level) {
            const Index size = FIRST << level;
            if (last >= lowest + size && levels_[level][last / size - 1].clear &&
                passes(a, b, levels_[level][last / size - 1])) {
                last -= size;
                break;
            }
            if (level == 0) return last;
        }
    }
}

bool WalkBlocks::passes(Point a, Point b, const Block& block) const {
    // Each place may be off by the frame's error, a step by twice that.
    const double off = 2.0 * error_;
    const Range ex = widened(b.x - a.x, off), ey = widened(b.y - a.y, off);
    const Range px = widened({block.points.min.x - a.x, block.points.max.x - a.x}, off);
    const Range py = widened({block.points.min.y - a.y, block.points.max.y - a.y}, off);
    const Range dx = widened({block.steps.min.x, block.steps.max.x}, off);
    const Range dy = widened({block.steps.min.y, block.steps.max.y}, off);
    if (!std::ranges::all_of(std::array{ex, ey, px, py, dx, dy}, sound_range)) return false;
    const double sx = px.size(), sy = py.size(), ax = ex.size(), ay = ey.size(), tx = dx.size(),
                 ty = dy.size();
    // Every point beyond the side: the turn is least at a corner of the box.
    const Range turn = ex * py - ey * px;
    const double turn_size = ax * sy + ay * sx;
    if (!(turn.low > ERROR * turn_size)) return false;
    const Range along = px * (px - ex) + py * (py - ey);
    const Range growth = (2.0 * px - ex) * dx + (2.0 * py - ey) * dy;
    const Range across = ex * dy - ey * dx;
    const double along_size = sx * (sx + ax) + sy * (sy + ay);
    const double growth_size = (2.0 * sx + ax) * tx + (2.0 * sy + ay) * ty;
    const double across_size = ax * ty + ay * tx;
    const Range derivative = turn * growth - along * across;
    return derivative.low > ERROR * (turn_size * growth_size + along_size * across_size);
}

}  // namespace qorv::terrain::detail
