#include "terrain/model/boxes_below.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qorv::terrain {
namespace {

using detail::BoxesBelow;

constexpr Index LEAVES = 64;

/// Points by number, each in a leaf of a tree of `LEAVES` leaves; every seventh one is left out of the tree,
/// as a copy that stands where an earlier one does.
struct Tree {
    std::vector<Point> at;
    std::vector<Index> leaf;

    explicit Tree(Index count, unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(-50.0, 50.0);
        std::uniform_int_distribution<Index> in_leaf(LEAVES, 2 * LEAVES - 1);
        for (Index number = 0; number < count; ++number) {
            at.push_back({7.4e6 + place(random), 5.5e6 + place(random)});
            leaf.push_back(number % 7 == 3 ? NO_INDEX : in_leaf(random));
        }
    }

    bool place(Index number, Point& where, Index& in) const {
        where = at[number];
        in = leaf[number];
        return in != NO_INDEX;
    }

    Box leaf_box(Index in, Index level) const {
        Box box = NOTHING;
        for (Index number = 0; number < level; ++number) {
            if (leaf[number] == in) box.include(at[number]);
        }
        return box;
    }

    /// The boxes of `boxes` for a search at that level, the points' places taken from here.
    const LargeArray<Box>& below(BoxesBelow& boxes, Index level, bool for_run) const {
        return boxes.below(
            level, for_run, [&](Index number, Point& where, Index& in) { return place(number, where, in); },
            [&](Index in, Index below) { return leaf_box(in, below); });
    }

    /// Of each node, the box of its points numbered below the level.
    std::vector<Box> exact_below(Index level) const {
        std::vector<Box> boxes(2 * LEAVES, NOTHING);
        for (Index number = 0; number < level; ++number) {
            for (Index node = leaf[number]; node != NO_INDEX && node > 0; node /= 2)
                boxes[node].include(at[number]);
        }
        return boxes;
    }
};

bool same_boxes(const LargeArray<Box>& got, const std::vector<Box>& exact) {
    for (Index node = 1; node < 2 * LEAVES; ++node) {
        if (!(got[node].min == exact[node].min && got[node].max == exact[node].max)) return false;
    }
    return true;
}

bool holds(const Box& outer, const Box& inner) {
    return !inner.holds_anything() || (outer.min.x <= inner.min.x && outer.min.y <= inner.min.y &&
                                       outer.max.x >= inner.max.x && outer.max.y >= inner.max.y);
}

BoxesBelow over_the_leaves() {
    BoxesBelow boxes;
    boxes.reset(2 * LEAVES);
    return boxes;
}

/// Whether each of `got` holds the exact box of its node's points below the level.
testing::AssertionResult holds_every_point(const LargeArray<Box>& got, const std::vector<Box>& exact,
                                           Index level) {
    for (Index node = 1; node < 2 * LEAVES; ++node) {
        if (!holds(got[node], exact[node]))
            return testing::AssertionFailure() << "node " << node << " below " << level;
    }
    return testing::AssertionSuccess();
}

/// Levels as a listing asks for them: the makers' rising by a few at a time, and the runs' in three streams
/// that lag behind them by a hundred, by thousands, and at the start of the current stretch.
TEST(BoxesBelow, EveryNodeHoldsItsPointsBelowTheLevelAndTheRunsGetTheirOwn) {
    const Tree tree(12000, 7);
    BoxesBelow boxes = over_the_leaves();
    std::size_t exact_for_runs = 0, asked_for_runs = 0;
    for (Index maker = 100; maker < 12000; maker += 3) {
        struct Asked {
            Index level;
            bool for_run;
        };
        const Index stretch = maker / 4000 * 4000;
        for (const auto [level, for_run] :
             {Asked{maker, false}, Asked{maker - 100, true}, Asked{maker > 3000 ? maker - 3000 : 0, true},
              Asked{stretch, true}}) {
            const auto& got = tree.below(boxes, level, for_run);
            if (maker % 7 != 2) continue;
            const std::vector<Box> exact = tree.exact_below(level);
            ASSERT_TRUE(holds_every_point(got, exact, level));
            if (for_run && maker > 6000) {
                ++asked_for_runs;
                if (same_boxes(got, exact)) ++exact_for_runs;
            }
        }
    }
    // Far behind the makers, each stream of the runs' levels has a set that follows it: almost every box is
    // the exact one, where a single set would hold the points up to the latest maker.
    EXPECT_GT(exact_for_runs, asked_for_runs * 9 / 10);
}

/// Runs that ask a row behind the makers take one set of their own, whose boxes are those of their points.
/// Where the makers stop, as while a trial lists, the runs' levels pass the shared set's, in more streams
/// than they have sets: none of the boxes that they get is short of a point below their level.
TEST(BoxesBelow, RunsARowBehindTakeOneSetAndNoneIsShortOfTheirLevel) {
    const Tree tree(12000, 13);
    BoxesBelow boxes = over_the_leaves();
    std::size_t own = 0, exact = 0;
    for (Index maker = 300; maker < 6000; maker += 3) {
        const auto& shared = tree.below(boxes, maker, false);
        const auto& got = tree.below(boxes, maker - 200, true);
        if (maker < 3000) continue;
        own += &got != &shared;
        exact += same_boxes(got, tree.exact_below(maker - 200));
    }
    EXPECT_EQ(own, 1000u);
    EXPECT_GT(exact, 900u);
    for (Index latest = 6000; latest < 11000; latest += 5) {
        for (const Index behind : {0, 700, 1400, 2100, 2800}) {
            const Index level = latest - behind;
            ASSERT_TRUE(holds_every_point(tree.below(boxes, level, true), tree.exact_below(level), level));
        }
    }
}

/// Runs that ask close behind the makers share their set, and emptying starts again from nothing. The set
/// grows by a few points or by many at a time, and each of its boxes is the box of its points either way.
TEST(BoxesBelow, CloseRunsShareTheSetAndEmptyingStartsAgain) {
    const Tree tree(3000, 11);
    BoxesBelow boxes = over_the_leaves();
    for (Index maker = 10, step = 1; maker < 3000; maker += step, step = step % 23 + 2) {
        const auto& shared = tree.below(boxes, maker, false);
        ASSERT_TRUE(same_boxes(shared, tree.exact_below(maker))) << "below " << maker;
        ASSERT_EQ(&tree.below(boxes, maker - 10, true), &shared);
    }
    boxes.empty();
    const auto& again = tree.below(boxes, 500, false);
    EXPECT_TRUE(same_boxes(again, tree.exact_below(500)));
}

}  // namespace
}  // namespace qorv::terrain
