// Boxes over blocks of points taken in the order of their numbers, by which a walk back from a point along
// the points numbered before it passes a whole block at once where the boxes show that it would take each of
// them.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/point.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain::detail {

/// Whether a number is nought or between `smallest` and `largest` in size.
inline bool nought_or_between(double value, double smallest, double largest) {
    const double size = std::abs(value);
    return value == 0.0 || (size >= smallest && size <= largest);
}

/// A walk back along the points numbered below a face's maker takes each point while it lies beyond a side
/// ab, to its left, and outside the circle through a, b and the point it took before, so that the circles
/// through the side grow as it goes. A copy of a point that took an earlier copy's place, as a point file
/// holds by the thousand where it wrote its missing points as 0 0, it passes by where the copy lies short of
/// the side and outside that circle. Along a survey's row the walk goes on for thousands of points, each
/// taken by the same tests. Over each block of `FIRST` points, of twice as many and so on, aligned to their
/// size, these keep the box of the block's points, the box of the steps from each of them to the next one
/// below it, past the copies, and the box of the copies; where those boxes settle the tests for every point,
/// step and copy that they hold, with room for rounding, the walk takes the block as a whole.
///
/// Where a point p lies to the left of ab, `along(p) / turn(p)`, of `along = (p - a)·(p - b)` and
/// `turn = cross(b - a, p - a)`, places the circle through a, b and p among those through the side: q beyond
/// the side lies outside the circle through p where its quotient is the greater, and q short of it where its
/// quotient is the smaller. Along a step d from p the quotient grows where `turn · (2p - a - b)·d -
/// along · cross(b - a, d)`, its derivative times `turn²`, is positive; if it is all over the box of the
/// block's points and the point walked before, and the box of their steps, each step leaves its point's
/// circle strictly, and the circles grow, so that a copy short of the side and outside the first of them is
/// outside them all. Ties go to the walk's own tests.
///
/// The boxes bound the derivative in the same sum regrouped, `turn · (p - a)·d + cross(p - a, d) ·
/// (b - a)·(b - p)`. In the first form the terms in the square of the side's length cancel: bounded apart,
/// they came out wider than the derivative itself wherever the side is long, as one to an enclosing corner
/// is, or the block long beside a short one.
class WalkBlocks {
public:
    static constexpr Index FIRST = 16;

    /// Of `count` points by number, `at` giving each one's place and `copy` whether it is a copy that the
    /// walks pass by. The places may be turned, each within `error` of where turning would take it without
    /// rounding; turning leaves every test as it was.
    template <class At, class Copy>
    WalkBlocks(Index count, At at, Copy copy, double error) : error_(error), regular_(regular(2.0 * error)) {
        if (count < 2 * FIRST) return;
        std::vector<Block>& first = levels_.emplace_back(count / FIRST);
        std::vector<Point> earliest(first.size());
        for (Index j = 0; j < first.size(); ++j) {
            Block& block = first[j];
            for (Index number = (j + 1) * FIRST; number-- > j * FIRST;) {
                const Point here = at(number);
                regular_ = regular_ && regular(here);
                if (copy(number)) {
                    block.copies.include(here);
                    continue;
                }
                if (!block.points.holds_anything()) {
                    block.top = here;
                } else {
                    block.steps.include(here - earliest[j]);
                }
                block.points.include(here);
                earliest[j] = here;
            }
        }
        while (levels_.back().size() >= 2) earliest = add_level(earliest);
    }

    /// Of the blocks that end where a walk stands, at the point numbered `last`, a multiple of `FIRST`, the
    /// largest that it may pass whole, holding no point numbered below `lowest`: the number where that block
    /// begins, or `last` where there is none. The side's ends and `latest`, the place of the point that the
    /// walk took last, are given in the places' frame.
    Index passed(Point a, Point b, Point latest, Index last, Index lowest) const;

private:
    /// Each box holds nothing where the block has no such.
    struct Block {
        Box points = NOTHING, steps = NOTHING, copies = NOTHING;
        Point top{};  ///< the place of its latest point that is no copy
    };
    /// The next level from the last, and of each block the place of its earliest point that is no copy.
    std::vector<Point> add_level(const std::vector<Point>& earliest);
    bool passes(Point a, Point b, Point latest, const Block& block) const;
    /// Whether each coordinate is nought or between 2^-40 and 2^40 in size. Every such number is a whole
    /// multiple of 2^-92, and so are their differences, rounded or not, and those differences widened by
    /// another such: each of them is nought or between 2^-92 and 2^42 in size, as the tests need.
    static bool regular(double value) { return nought_or_between(value, 0x1p-40, 0x1p40); }
    static bool regular(Point p) { return regular(p.x) && regular(p.y); }
    /// Level k holds the blocks of `FIRST << k` points, the one that ends before the point numbered
    /// `(j + 1) * (FIRST << k)` at j.
    std::vector<std::vector<Block>> levels_;
    double error_ = 0.0;
    /// Whether every place and twice the error are regular: the numbers that the tests take from those
    /// and from regular ends of a side and places walked need no test of their size.
    bool regular_ = true;
};

}  // namespace qorv::terrain::detail
