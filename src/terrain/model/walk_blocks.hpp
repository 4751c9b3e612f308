// Boxes over blocks of points taken in the order of their numbers, by which a walk back from a point along
// the points numbered before it passes a whole block at once where the boxes show that it would take each of
// them.
#pragma once

#include <algorithm>
#include <vector>

#include "common/inlining.hpp"
#include "common/point.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain::detail {

/// A walk back from the point numbered `last` takes the point numbered next below while it lies beyond a side
/// ab, to its left, and outside the circle through a, b and the point it took before, so that the circles
/// through the side grow as it goes. Along a survey's row the walk goes on for thousands of points, each
/// taken by the same two tests. Over each block of `FIRST` points, of twice as many and so on, aligned to
/// their size, these keep the box of the block's points and of the one after it, and the box of the steps
/// from each point to the one numbered below it; where those boxes settle both tests for every point and
/// every step that they hold, with room for rounding, the walk takes the block as a whole.
///
/// Where a point p lies to the left of ab, `along(p) / turn(p)`, of `along = (p - a)·(p - b)` and
/// `turn = cross(b - a, p - a)`, places the circle through a, b and p among those through the side: q lies
/// outside the circle through p where its quotient is the greater. Along a step d from p the quotient grows
/// where `turn · (2p - a - b)·d - along · cross(b - a, d)`, its derivative times `turn²`, is positive; if it
/// is all over the box of the block and the box of its steps, each step of the block leaves its point's
/// circle strictly, and a walk would take every point of the block, ties or no ties.
class WalkBlocks {
public:
    static constexpr Index FIRST = 16;

    WalkBlocks() = default;
    /// Of `count` points by number, `at` giving each one's place and `left_out` the points that a walk may
    /// not take as plainly, which then hold their blocks back. The places may be turned, each within `error`
    /// of where turning would take it without rounding; turning leaves every test as it was.
    template <class At, class LeftOut>
    WalkBlocks(Index count, At at, LeftOut left_out, double error) : error_(error) {
        if (count < 2 * FIRST) return;
        std::vector<Block>& first = levels_.emplace_back(count / FIRST);
        for (Index j = 0; j < first.size(); ++j) {
            Block& block = first[j];
            const Index begin = j * FIRST, end = std::min(begin + FIRST, count - 1);
            block.points = {at(end), at(end)};
            block.steps = {at(begin) - at(begin + 1), at(begin) - at(begin + 1)};
            block.clear = end - begin == FIRST;
            for (Index number = begin; number < end; ++number) {
                const Point here = at(number);
                block.points.include(here);
                block.steps.include(here - at(number + 1));
                block.clear = block.clear && !left_out(number);
            }
        }
        while (levels_.back().size() >= 2) add_level();
    }

    /// Where a walk that took the point numbered `last` may go on down to, past whole blocks, none of which
    /// takes a point numbered below `lowest`: the lowest point that they take, or `last` where they take
    /// none. The side's ends are given in the places' frame.
    QORV_ALWAYS_INLINE Index passed(Point a, Point b, Index last, Index lowest) const {
        if (last % FIRST != 0 || levels_.empty()) return last;
        return passed_blocks(a, b, last, lowest);
    }

private:
    struct Block {
        Box points, steps;
        bool clear;  ///< whether it holds no point left out and the one after it
    };
    void add_level();
    Index passed_blocks(Point a, Point b, Index last, Index lowest) const;
    bool passes(Point a, Point b, const Block& block) const;
    /// Level k holds the blocks of `FIRST << k` points, the one that ends before the point numbered
    /// `(j + 1) * (FIRST << k)` at j.
    std::vector<std::vector<Block>> levels_;
    double error_ = 0.0;
};

}  // namespace qorv::terrain::detail
