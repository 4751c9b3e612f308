// The boxes of a tree's nodes over the points numbered below a level, kept at a few levels at once, so that a
// search of the tree for the points older than its threshold sees boxes of hardly more than those.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/inlining.hpp"
#include "common/large_pages.hpp"
#include "common/point.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain::detail {

/// The nodes are numbered as in a heap, the root 1, and a box holds the boxes of its children. The points go
/// into a set of boxes in the order of their numbers: a point's leaf and those above it take its place until
/// one already holds it. A set holds the points below the highest level asked of it, which may be more than
/// a search asks for: that only makes the search open more nodes.
///
/// Most searches ask of the points before a face's maker, as the makers come, and one set serves them. The
/// search for the face before a run of points that made a face again asks of the points before the run. Along
/// profiles those lie thousands of numbers back, at a few levels in turn (before the latest point, some 2,000
/// before it, and before the profile's beginning); the run's own points lie right beside the face's side,
/// inside its circle, and in boxes that hold them the search opens every node there. Where the shared set
/// holds that many points above those searches' levels, they take sets of their own, up to `MOST_FOR_RUNS`,
/// each following the levels nearest it: a new one is the shared set given back the points above its level,
/// and where a level moves far, the set asked least lately follows it. Along the rows of a grid, where the
/// shared set holds a row's worth of points above them, they take one set of their own: in the shared one,
/// the boxes along the row below the face held points of the row going in too, and the circle of a thin face
/// of three points of the row, which hugs it, reached into every one of them. More sets would only take room
/// in the cache there. A set of their own that holds more points above a level than the shared one does not
/// serve it.
class BoxesBelow {
public:
    /// The runs' searches take a set of their own while the shared set holds, on average over the latest
    /// `WINDOW` of them, more than `ONE_SET` points above their levels, and up to `MOST_FOR_RUNS` while it
    /// holds more than `WORTH`.
    static constexpr double WINDOW = 256.0, ONE_SET = 64.0, WORTH = 512.0;
    /// A run's search takes a new set where the nearest of its own is further than `FAR` from its level.
    static constexpr Index FAR = 64;
    static constexpr std::size_t MOST_FOR_RUNS = 4;

    /// Of `nodes` nodes, all holding nothing.
    void reset(std::size_t nodes) {
        shared_.boxes.assign(nodes, NOTHING);
        shared_.boxed = 0;
        for_runs_.clear();
        held_ = 0.0;
        highest_ = 0;
    }

    /// Back to holding nothing.
    void empty() {
        std::ranges::fill(shared_.boxes, NOTHING);
        shared_.boxed = 0;
        for_runs_.clear();
        highest_ = 0;
    }

    void release() {
        shared_ = {};
        for_runs_ = {};
        changed_ = {};
    }

    /// Boxes over the points numbered below `level`, or over a few more, for a run's search or another.
    /// `place(number, at, leaf)` tells where a point lies in the tree's frame and in which leaf, or returns
    /// false for one that the tree leaves out; `leaf_box(leaf, level)` is the box of a leaf's points numbered
    /// below the level.
    template <class Place, class LeafBox>
    const LargeArray<Box>& below(Index level, bool for_run, const Place& place, const LeafBox& leaf_box) {
        if (!for_run) return grown(shared_, level, place);
        // Held by the shared set, had the runs' searches grown it too.
        highest_ = std::max(highest_, level);
        const Index held = std::max(shared_.boxed, highest_) - level;
        held_ += (static_cast<double>(held) - held_) / WINDOW;
        if (!(held_ > ONE_SET)) return grown(shared_, level, place);
        const std::size_t most = held_ > WORTH ? MOST_FOR_RUNS : 1;
        const auto distance = [&](const Set& set) {
            return level >= set.boxed ? level - set.boxed : set.boxed - level;
        };
        Set* set = nullptr;
        if (const auto nearest = std::ranges::min_element(for_runs_, {}, distance);
            nearest != for_runs_.end() && distance(*nearest) <= FAR) {
            set = &*nearest;
        } else if (for_runs_.size() < most) {
            set = &for_runs_.emplace_back();
            shared_below(*set, level, place, leaf_box);
        } else {
            // A level that moved far, as where a stretch of profile begins: the set asked least lately goes
            // there, where it need only take points in.
            const auto unused = std::ranges::min_element(for_runs_, {}, &Set::used);
            set = unused->boxed <= level ? &*unused : &*nearest;
            if (set->boxed > level && shared_.boxed >= level && shared_.boxed < set->boxed)
                return shared_.boxes;
        }
        set->used = ++asked_;
        return grown(*set, level, place);
    }

private:
    struct Set {
        LargeArray<Box> boxes;
        Index boxed = 0;         ///< the points numbered below it are in the boxes
        std::uint64_t used = 0;  ///< when it was last asked for
    };
    Set shared_;
    std::vector<Set> for_runs_;
    /// How many points above the runs' searches' levels the shared set held lately, on average.
    double held_ = 0.0;
    /// The highest level that a run's search asked for.
    Index highest_ = 0;
    std::uint64_t asked_ = 0;
    std::vector<Index> changed_;

    /// The shared set as it was at `level`, or is, if that lies above it: a copy given back the points
    /// numbered from the level on. The leaves that hold those take the boxes of their older points, and the
    /// nodes above them the boxes of their children, so that the cost follows the points given back.
    template <class Place, class LeafBox>
    void shared_below(Set& set, Index level, const Place& place, const LeafBox& leaf_box) {
        set.boxes = shared_.boxes;
        set.boxed = shared_.boxed;
        if (set.boxed <= level) return;
        changed_.clear();
        for (Index number = level; number < set.boxed; ++number) {
            Point at;
            Index leaf = 0;
            if (place(number, at, leaf)) changed_.push_back(leaf);
        }
        sort_changed();
        for (const Index leaf : changed_) set.boxes[leaf] = leaf_box(leaf, level);
        take_up(set);
        set.boxed = level;
    }

    /// The set grown to hold the points numbered below `level`: each point goes into its leaf's box, and the
    /// nodes above the leaves that grew take the boxes of their children. Along a line each point would
    /// otherwise widen box after box up to the root on its own: at 0.1 m, ten boxes a point, a twentieth of
    /// the time of lines followed by a few scattered points.
    template <class Place>
    const LargeArray<Box>& grown(Set& set, Index level, const Place& place) {
        // A few points climb on their own, as far as a box already holds them: along a grid's rows a box a
        // level or two up holds a new point, and the leaves' list cost a 1 mm grid of a million points 2 %
        // where the searches grew the boxes by 5 to 16 points.
        constexpr Index FEW = 16;
        if (level - std::min(level, set.boxed) <= FEW) {
            for (; set.boxed < level; ++set.boxed) {
                Point at;
                Index leaf = 0;
                if (!place(set.boxed, at, leaf)) continue;
                for (Index node = leaf; node > 0 && !set.boxes[node].overlaps({at, at}); node /= 2)
                    set.boxes[node].include(at);
            }
            return set.boxes;
        }
        return grown_many(set, level, place);
    }

    template <class Place>
    QORV_NEVER_INLINE const LargeArray<Box>& grown_many(Set& set, Index level, const Place& place) {
        changed_.clear();
        for (; set.boxed < level; ++set.boxed) {
            Point at;
            Index leaf = 0;
            if (!place(set.boxed, at, leaf) || set.boxes[leaf].overlaps({at, at})) continue;
            set.boxes[leaf].include(at);
            if (changed_.empty() || changed_.back() != leaf) changed_.push_back(leaf);
        }
        sort_changed();
        take_up(set);
        return set.boxes;
    }

    /// The leaves in `changed_` in ascending order, each once.
    void sort_changed() {
        std::ranges::sort(changed_);
        changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    }

    /// The nodes above `changed_`, nodes of one level in ascending order whose boxes changed, take the boxes
    /// of their children, a level at a time, as far up as a box changes.
    void take_up(Set& set) {
        while (!changed_.empty()) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < changed_.size(); ++i) {
                const Index node = changed_[i] / 2;
                if (node == 0 || (kept > 0 && changed_[kept - 1] == node)) continue;
                Box box = set.boxes[2 * node];
                box.include(set.boxes[2 * node + 1]);
                Box& held = set.boxes[node];
                if (box.min == held.min && box.max == held.max) continue;
                held = box;
                changed_[kept++] = node;
            }
            changed_.resize(kept);
        }
    }
};

}  // namespace qorv::terrain::detail
