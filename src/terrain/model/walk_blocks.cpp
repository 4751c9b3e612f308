#include "terrain/model/walk_blocks.hpp"

#include <algorithm>
#include <utility>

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
Range operator*(Range p, Range q) {
    const double ll = p.low * q.low, lh = p.low * q.high, hl = p.high * q.low, hh = p.high * q.high;
    return {std::min(std::min(ll, lh), std::min(hl, hh)), std::max(std::max(ll, lh), std::max(hl, hh))};
}

// Each end of a range below is off by at most 15 roundings from the coordinates, each 2^-53 of the size that
// the same sums of sizes bound, as a product adds its factors' roundings to its own and a sum takes the more
// of its terms' and its own; the bound takes 2^-40 of that. Coordinates whose differences are nought or
// between 2^-100 and 2^100 in size leave every product of four of them in the normal range, where rounding is
// a share of the value.
constexpr double ERROR = 0x1p-40, SMALLEST = 0x1p-100, LARGEST = 0x1p100;

bool sound(double value) { return nought_or_between(value, SMALLEST, LARGEST); }
bool sound_range(Range range) { return sound(range.low) && sound(range.high); }

}  // namespace

std::vector<Point> WalkBlocks::add_level(const std::vector<Point>& earliest) {
    const std::vector<Block>& below = levels_.back();
    std::vector<Block> level(below.size() / 2);
    std::vector<Point> earliest_above(level.size());
    for (std::size_t j = 0; j < level.size(); ++j) {
        const Block &early = below[2 * j], &late = below[2 * j + 1];
        Block& block = level[j];
        block = late;
        block.points.include(early.points);
        block.steps.include(early.steps);
        block.copies.include(early.copies);
        earliest_above[j] = early.points.holds_anything() ? earliest[2 * j] : earliest[2 * j + 1];
        if (!late.points.holds_anything()) {
            block.top = early.top;
        } else if (early.points.holds_anything()) {
            block.steps.include(early.top - earliest[2 * j + 1]);
        }
    }
    levels_.push_back(std::move(level));
    return earliest_above;
}

Index WalkBlocks::passed(Point a, Point b, Point latest, Index last, Index lowest) const {
    std::size_t levels = 0;
    while (levels < levels_.size() && last % (FIRST << levels) == 0) ++levels;
    for (std::size_t level = levels; level-- > 0;) {
        const Index size = FIRST << level;
        if (last < lowest + size || last / size > levels_[level].size()) continue;
        const Block& block = levels_[level][last / size - 1];
        if (passes(a, b, latest, block)) return last - size;
    }
    return last;
}

bool WalkBlocks::passes(Point a, Point b, Point latest, const Block& block) const {
    // Each place may be off by the frame's error, a difference of two by twice that.
    const double off = 2.0 * error_;
    const Range ex = widened(b.x - a.x, off), ey = widened(b.y - a.y, off);
    const auto from_a = [&](const Box& box) {
        return std::pair{widened({box.min.x - a.x, box.max.x - a.x}, off),
                         widened({box.min.y - a.y, box.max.y - a.y}, off)};
    };
    const double ax = ex.size(), ay = ey.size();
    // The turn and along of the places in a box, and bounds on their terms' sizes.
    const auto turn_of = [&](Range px, Range py) { return ex * py - ey * px; };
    const auto along_of = [&](Range px, Range py) { return px * (px - ex) + py * (py - ey); };
    const auto turn_size = [&](Range px, Range py) { return ax * py.size() + ay * px.size(); };
    const auto along_size = [&](Range px, Range py) {
        return px.size() * (px.size() + ax) + py.size() * (py.size() + ay);
    };
    // Where these are regular, so is every number below. Along profiles with one point in ten written as
    // 0 0, the tests of the numbers' sizes, and the steps' boxes of blocks that the turn rules out, took a
    // quarter of the blocks' instructions.
    const bool sure = regular_ && regular(a) && regular(b) && regular(latest);
    Box points = block.points;
    points.include(latest);
    const auto [px, py] = from_a(points);
    // Range by range: an array of them would be copied through memory, two stores to each load, which the
    // processor cannot pass on and so waits for.
    if (!sure && !(sound_range(ex) && sound_range(ey) && sound_range(px) && sound_range(py))) return false;
    if (block.points.holds_anything()) {
        // Every point beyond the side: the turn is least at a corner of the box. Along profiles half the
        // blocks tried hold a point that is not.
        const Range turn = turn_of(px, py);
        if (!(turn.low > ERROR * turn_size(px, py))) return false;
        Box steps = block.steps;
        steps.include(block.top - latest);
        const Range dx = widened({steps.min.x, steps.max.x}, off),
                    dy = widened({steps.min.y, steps.max.y}, off);
        if (!sure && !(sound_range(dx) && sound_range(dy))) return false;
        // `turn · p·d + cross(p, d) · e·(e - p)` about a, of the side e = b - a.
        const Range toward = px * dx + py * dy, across = px * dy - py * dx;
        const Range ahead = ex * (ex - px) + ey * (ey - py);
        const double toward_size = px.size() * dx.size() + py.size() * dy.size();
        const double across_size = px.size() * dy.size() + py.size() * dx.size();
        const double ahead_size = ax * (ax + px.size()) + ay * (ay + py.size());
        const Range derivative = turn * toward + across * ahead;
        if (!(derivative.low > ERROR * (turn_size(px, py) * toward_size + across_size * ahead_size)))
            return false;
    }
    if (block.copies.holds_anything()) {
        // Every copy short of the side, and outside the circle through the point walked before, the first
        // and smallest of the circles: `along(c) · turn(latest) - along(latest) · turn(c)` positive.
        const auto [cx, cy] = from_a(block.copies);
        const auto [lx, ly] = from_a({latest, latest});
        if (!sure && !(sound_range(cx) && sound_range(cy) && sound_range(lx) && sound_range(ly)))
            return false;
        const Range turn = turn_of(cx, cy);
        if (!(turn.high < -ERROR * turn_size(cx, cy))) return false;
        const Range outside = along_of(cx, cy) * turn_of(lx, ly) - along_of(lx, ly) * turn;
        const double outside_size =
            along_size(cx, cy) * turn_size(lx, ly) + along_size(lx, ly) * turn_size(cx, cy);
        if (!(outside.low > ERROR * outside_size)) return false;
    }
    return true;
}

}  // namespace qorv::terrain::detail
