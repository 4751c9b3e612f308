// The triangulation's build and its listing share this class, which no caller outside them sees.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/large_pages.hpp"
#include "common/point.hpp"
#include "terrain/model/boxes_below.hpp"
#include "terrain/model/mesh.hpp"
#include "terrain/model/predicates.hpp"
#include "terrain/model/spatial_order.hpp"
#include "terrain/model/walk_blocks.hpp"

namespace qorv::terrain::detail {

/// Gives a vector's memory back, which assigning it an empty list would keep.
template <class Item, class Allocator>
void release(std::vector<Item, Allocator>& items) {
    std::vector<Item, Allocator>().swap(items);
}

/// A face's three corners, compared index by index: the arrays' own comparison calls the library's, for
/// twelve bytes, on every probe of the tables below.
inline bool same_face(const std::array<Index, 3>& one, const std::array<Index, 3>& other) {
    return one[0] == other[0] && one[1] == other[1] && one[2] == other[2];
}

/// A face's corners in ascending order: the key of a face whichever corner it names first, as the births of
/// faces are kept by.
inline std::array<Index, 3> ascending(std::array<Index, 3> corners) {
    std::ranges::sort(corners);
    return corners;
}

/// The bits of a face's corners stirred so that each depends on all: near faces go to far slots.
inline std::size_t stirred(const std::array<Index, 3>& face) {
    std::uint64_t value = (std::uint64_t{face[0]} << 42) ^ (std::uint64_t{face[1]} << 21) ^ face[2];
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::size_t>(value ^ (value >> 31));
}

/// Vertices are stored by their spatial rank, and each brings the room for two faces beside those of its
/// neighbours. At a million points the time goes to waiting for memory, not to arithmetic.
/// Values found once for a face, by its three corners, and asked for again: open addressing, at most three
/// quarters full.
template <class Value>
class FaceMemo {
public:
    using Corners = std::array<Index, 3>;

    /// The value of the face, which `make` gives the first time.
    template <class Make>
    Value find_or_make(const Corners& face, Make make) {
        if (const Value* found = find(face)) return *found;
        const Value value = make();
        if (4 * (count_ + 1) > 3 * entries_.size()) grow(2 * entries_.size());
        std::size_t slot = slot_of(face);
        while (entries_[slot].face[0] != NO_INDEX) slot = following(slot);
        entries_[slot] = {face, value};
        ++count_;
        return value;
    }

    /// The value of the face, where it was found already.
    const Value* find(const Corners& face) const {
        if (entries_.empty()) return nullptr;
        for (std::size_t slot = slot_of(face); entries_[slot].face[0] != NO_INDEX; slot = following(slot)) {
            if (same_face(entries_[slot].face, face)) return &entries_[slot].value;
        }
        return nullptr;
    }

    /// Each face found so far with its value.
    template <class Each>
    void each(Each each) const {
        for (const Entry& entry : entries_) {
            if (entry.face[0] != NO_INDEX) each(entry.face, entry.value);
        }
    }

    /// Room for this many faces in all, which then go in with no growing on the way.
    void reserve(std::size_t count) {
        if (4 * count > 3 * entries_.size()) grow(4 * count / 3 + 1);
    }
    std::size_t size() const { return count_; }

    /// Gives the memory back.
    void release() {
        detail::release(entries_);
        count_ = 0;
    }

private:
    struct Entry {
        Corners face{NO_INDEX, NO_INDEX, NO_INDEX};
        Value value{};
    };

    std::size_t slot_of(const Corners& face) const { return stirred(face) & (entries_.size() - 1); }
    std::size_t following(std::size_t slot) const { return (slot + 1) & (entries_.size() - 1); }
    /// To at least `least` slots, a power of two.
    void grow(std::size_t least) {
        LargeArray<Entry> old(std::bit_ceil(std::max<std::size_t>(1024, least)));
        old.swap(entries_);
        for (const Entry& entry : old) {
            if (entry.face[0] == NO_INDEX) continue;
            std::size_t slot = slot_of(entry.face);
            while (entries_[slot].face[0] != NO_INDEX) slot = following(slot);
            entries_[slot] = entry;
        }
    }

    LargeArray<Entry> entries_;
    std::size_t count_ = 0;
};

/// Values of the faces asked for lately, each in the one slot that its corners give, where a later face may
/// take its place: what is asked for again soon after is found without the cost of a table of them all,
/// whose every probe at a million faces waits for memory.
template <class Value, std::size_t SLOTS>
class RecentFaces {
public:
    using Corners = std::array<Index, 3>;

    const Value* find(const Corners& face) const {
        if (entries_.empty()) return nullptr;
        const Entry& entry = entries_[stirred(face) & (SLOTS - 1)];
        return same_face(entry.face, face) ? &entry.value : nullptr;
    }
    void keep(const Corners& face, const Value& value) {
        if (entries_.empty()) entries_.resize(SLOTS);
        entries_[stirred(face) & (SLOTS - 1)] = {face, value};
    }

private:
    static_assert(std::has_single_bit(SLOTS));
    struct Entry {
        Corners face{NO_INDEX, NO_INDEX, NO_INDEX};
        Value value{};
    };
    std::vector<Entry> entries_;
};

class Triangulation {
public:
    /// Whether insertion in input order may stop before `in_order` where the faces destroyed show it slow, or
    /// where they come to more a point than a listing that gave up was allowed steps: the rounds then go
    /// on, and their listing takes what it needs.
    enum class Order { judged, kept, watched };
    /// Which faces of the lines their build leaves out of the order of their makers' faces, to be ordered
    /// where that order is asked for: those that the points to come are sure to destroy apart, or, to try
    /// the ordering of those left out, all it can.
    enum class Leaving { foreseen, all_it_can };

    /// Where the order is watched, `allowed` is what the listing that gave up was allowed, in steps a point.
    Triangulation(std::span<const Point> points, Index in_order, Order order = Order::judged,
                  std::uint64_t allowed = 0, Leaving leaving = Leaving::foreseen);

    std::vector<Triangle> triangles() &&;
    /// The same list, or none once the searches for the parents of the faces made in the rounds have taken
    /// more than `steps_allowed` steps a point, counted from `allowed` points' worth on, or the fans, which
    /// go first, more than `fan_steps` a face: insertion all in order is then the quicker way to it.
    std::optional<std::vector<Triangle>> triangles_if_quick(std::uint64_t allowed = ALLOWED,
                                                            std::uint64_t fan_steps = FAN_STEPS) &&;
    /// How many of the points went in in their order, the first of them.
    Index points_in_order() const { return in_order_; }
    /// How many of the first points, those along lines, went in by rounds before the order went on.
    Index lines_in_rounds() const { return lines_in_rounds_; }
    /// How many points had gone in in order when those lines went in by rounds.
    Index lines_from() const { return lines_from_; }
    /// Of the makers of the lines whose faces were left out of their order, how many were ordered once a
    /// point joined the sides of two of their faces, and how many where two of their faces stood at the end.
    Index settled_on_rims() const { return settled_on_rims_; }
    Index settled_standing() const { return settled_standing_; }
    /// The steps a point that the listing may take; a trial, two thirds of them.
    std::uint64_t steps_allowed() const {
        const std::uint64_t worth = lately_ == 0 ? 0 : STEPS_PER_DESTROYED * destroyed_lately_ / lately_;
        return trial_ ? 2 * worth / 3 : std::max(MOST_SEARCHED, worth);
    }

private:
    using Age = std::uint64_t;

    /// Side s runs from corners[s] to the next corner. Two to a cache line, and none across two: the mesh at
    /// a million points is read in no order that the cache could hold, and half the faces read would cost two
    /// lines.
    struct alignas(32) Face {
        std::array<Index, 3> corners;  ///< counter-clockwise; the last is the point that made the face
        std::array<Index, 3> beyond;   ///< the face across each side
        std::uint64_t birth : 63;
        std::uint64_t alive : 1;
    };

    struct Vertex {
        Point at;
        Index number;  ///< in the caller's list; the enclosing corners follow the points
        Index face;    ///< one that has this corner
    };

    /// A side of the cavity, which lies to its left.
    struct Rim {
        std::uint64_t turn;
        Index from, to;
        Index outside;
        Index inside;  ///< the face of the cavity on the side
    };

    /// The mesh of the points numbered below `size`, as each point's neighbours, the enclosing corners among
    /// them: by the point's number, where its list begins, which holds its length and then the neighbours.
    /// The listing's searches read the stages, the tree and the tables by vertex and by face in no order that
    /// the cache could follow, so all of them take large pages.
    struct Stage {
        Index size;
        LargeArray<Index> begins;
        LargeArray<Index> lists;
    };

    /// A face that insertion in input order makes on the way: counter-clockwise, the latest corner, which
    /// made it, last. Its corners may be copies of a point that a later copy replaced.
    using Made = std::array<Index, 3>;

    /// A face made in the rounds, with the face its maker destroyed across the side facing it, and its place
    /// among the faces of its maker as they were given.
    struct WithParent {
        Made face, parent;
        Index given;
    };

    /// A face to start a walk from, as it was when found.
    struct Start {
        Index face = NO_INDEX;
        std::uint64_t birth = 0;
    };

    static constexpr std::size_t BATCH = 64;
    /// The read-ahead's steps of each walk, and its rings of faces around the start, which hold most cavities
    /// whole.
    static constexpr std::size_t STEPS = 6, RINGS = 3, MOST_IN_RING = 4 * BATCH;
    /// Its stages: the points, their starts, each step of the walks, the faces around each start, and each
    /// ring; a step or a ring first asks for corners, then reads them.
    static constexpr std::size_t WALK = 2, AROUND = WALK + 2 * STEPS, STAGES = AROUND + 1 + 2 * RINGS;
    /// The batch going in takes this many insertions between two stages of the next: all are taken by two
    /// thirds of it, and what the last ones ask for has the rest to arrive.
    static constexpr std::size_t PACE = 2 * BATCH / (3 * STAGES);

    /// The read-ahead of a batch: walks its points towards their faces and digs their cavities roughly, in
    /// floating point, all points in step, a stage at a time. Each stage reads what the one before asked the
    /// memory for, and asks for what the next one reads. Its stages go between the insertions of the batch
    /// before, whose work then covers the waits.
    struct Ahead {
        struct Reached {
            std::size_t point;
            Index face, from;
        };
        std::span<const Placement> batch;
        std::array<Start, BATCH> starts;
        std::array<std::size_t, BATCH> walking{};  ///< those given a start
        std::array<std::size_t, BATCH> moving{};   ///< those still on their way
        std::size_t walkers = 0, still_moving = 0;
        std::array<std::array<Reached, MOST_IN_RING>, 2> rings;
        std::size_t in_ring = 0;
        std::size_t stage = 0;
    };
    /// Insertion in input order goes on while the faces it destroys stay below this many a point, judged
    /// from this many points on, and from a quarter of them where they are four times as many: as on the
    /// grids whose rows the far point of a 0 0 file reaches across, or copies of one point, from the first
    /// thousand points on. Judged as soon where they are fewer, the first cross-sections of a road or the
    /// first scan line would show a trial of the rounds only their own kind of points.
    static constexpr std::uint64_t MOST_DESTROYED = 12, CLEARLY_MORE = 4;
    static constexpr Index LEAST_JUDGED = 4096;
    /// Where the order is judged, it stops at once where the latest `BURST` points destroyed more than
    /// `MOST_IN_BURST` faces a point, from the `BURSTS_FROM`th point on, and so does a watched order along
    /// lines with points apart after them, once the next line begins: as where the second of profiles whose
    /// points share a northing begins, each of its points remaking a fan along the whole profile
    /// before, thousands of faces. So it does where the order goes on to be judged again at `LEAST_JUDGED`
    /// points: along breaklines at 0.1 m 21 m apart, the first line's own points show the order slow from
    /// 1,472 points on, and each point of the second line from the 3,163rd on remade a fan of 1,000 to 3,000
    /// faces across the first, 9 % of the instructions of 100,000 points, half of them then scattered. With
    /// all but 2 % of the points on such lines 10 m apart, each point of the second remade 800 faces, and the
    /// order went on along it to the 4,096th point, where the burst at 512 stops it 16 points into the
    /// line: 9 % less time. The points that destroyed more than that each tell what the order costs, not
    /// all 16: where the burst came five points into the second line, those before, on the first, would
    /// have told the listing of the lines to take too few steps, which then gave up.
    static constexpr std::size_t BURST = 16;
    static constexpr std::uint64_t MOST_IN_BURST = 512;
    static constexpr Index BURSTS_FROM = LEAST_JUDGED / CLEARLY_MORE;
    /// Whether `points` in order that destroyed `destroyed` faces were a burst.
    static bool burst(std::uint64_t destroyed, std::uint64_t points) {
        return destroyed > MOST_IN_BURST * points;
    }
    /// Whether the faces destroyed by the first `done` points show the order slow, where they are four times
    /// as many as it may destroy from `judged_from` points on.
    static bool order_slow(Index done, std::uint64_t destroyed, Index judged_from) {
        return (done >= LEAST_JUDGED && destroyed > MOST_DESTROYED * done) ||
               (done >= judged_from && destroyed > CLEARLY_MORE * MOST_DESTROYED * done);
    }
    /// The rounds after that double in size, from at least this many points.
    static constexpr Index FIRST_ROUND = 64;
    /// Of the points of a round in spatial order, each this many-th goes in first, then the rest; the first
    /// are themselves so sampled, as long as they are more than this many.
    static constexpr Index SAMPLED = 16;
    /// A parent's search floods the younger points inside a circle up to this many, then asks the tree.
    static constexpr std::size_t MOST_FLOODED = 8;
    /// A parent's search takes its maker's neighbours where they are no more than this many; the tree finds
    /// the apex of a side in some hundreds of steps however many there are. The far point of a 0 0 file read
    /// after rows whose points share a northing exactly is a neighbour of a whole row, 20,000 points, each
    /// face of its fan a side of the row, and each of their searches took every neighbour, with an exact
    /// turn for each point of the row that the side lies on.
    static constexpr std::size_t MOST_NEIGHBOURS = 256;
    /// A face's parent is looked for among the parents of the latest this many faces of its group, else
    /// found.
    static constexpr std::ptrdiff_t LATEST_PARENTS = 8;

    /// A step of the parents' searches, a point or a node, costs about half what a face destroyed in input
    /// order costs. A trial of the rounds weighs its steps against the faces that the latest points in order
    /// destroyed, and no more: along a road's cross-sections, whose circles reach over the sections ahead,
    /// the later points cost the listing ever more steps and the order hardly more faces, so that a trial
    /// that the order beats on the first points is a listing that it beats by far on all of them. A listing
    /// of all the points takes up to 1.4 times the steps a point that a trial on the first of them took (a
    /// road 301 points across 85 -> 117, a 0.1 mm grid with points written as 0 0 81 -> 115), and a trial may
    /// take two thirds of the steps that the order is worth: sections 81 to 301 points across took 80 to 88 %
    /// of them, and the rounds that were then kept took 1.3 to 1.6 times as long as the order. The listing
    /// of all the points may take at least `MOST_SEARCHED` steps a point, since the latest points tell what
    /// the points to come would cost in order, not all before them: along scan lines longer than the points
    /// judged, the first line costs little, and each point of the next remakes a fan as long as the line; and
    /// the orders that the rounds are for destroy up to a hundred faces a point.
    static constexpr std::uint64_t MOST_SEARCHED = 256, STEPS_PER_DESTROYED = 2;
    static constexpr Index LATELY = 1024;
    /// The list gives up only past this many points' worth of steps, which a small set never takes; a trial
    /// judges sooner, where a few thousand of its points would otherwise take a third again of their steps.
    static constexpr std::uint64_t ALLOWED = 1 << 14, ALLOWED_IN_TRIAL = 1 << 8;
    /// The listing of all the points orders first the groups of at least this many faces, a fan, in at most
    /// `FAN_STEPS` steps a face. At 100,000 points the fans of the files whose missing points were written as
    /// 0 0 took up to 350 steps a face, at a million 24; across the gap between a winding road and its hull,
    /// where the order is the quicker, more than 11,000.
    static constexpr Index LARGE_FAN = 128;
    static constexpr std::uint64_t FAN_STEPS = 4096;
    /// Before the rounds, they are tried on this many times the points inserted so far, and on all of them
    /// where that is at least one in `WHOLE_FROM_ONE_IN` of them: a trial on some of the points hands on its
    /// mesh, its stages and what it found, and the listing of all of them plants its tree and weighs what
    /// reaches out again, which along scan lines of 10,000 points, 100,000 in all, costs more than the
    /// trial's rounds and listing of the other three fifths.
    static constexpr std::size_t TRIED = 4, WHOLE_FROM_ONE_IN = 3;
    /// A run below a face is walked at first twice as far as the runs found lately were long, within these
    /// bounds, and taken as a run from the least length. A walk past the run costs a test a point, one short
    /// of it a search of the tree: the runs of a survey's rows are as long as its noise is small, a few
    /// points at 10 cm and some tens at 1 mm. Where a comparison goes back past one walk, as along the whole
    /// row before on a grid whose enclosing corners a far point set far off, each next walk goes twice as
    /// far, bounded only by the points. Along profiles of 20,000 points, whose runs go back to the
    /// profile's first point, walks of at most 4,096 points took most comparisons three turns, each with two
    /// walks and a search of the tree for each; unbounded, the listing of 100,000 points walks 31,000 runs in
    /// place of 70,000, and the call takes a third less.
    static constexpr Index FEWEST_WALKED = 16, MOST_WALKED = 64, LEAST_WALKED = 2;
    /// A walk twice as long, or all the points where those are fewer.
    Index twice_as_far(Index walk) const {
        return static_cast<Index>(
            std::min<std::uint64_t>(2 * std::uint64_t{walk}, std::max(walk, point_count_)));
    }
    /// A walk that skips the points short of the side ends past this many in a row, as at the end of a run
    /// along a row, where the rows before lie all short of it.
    static constexpr Index MOST_SKIPPED = 16;
    Index first_walk() const { return std::clamp(runs_found_ / 4, FEWEST_WALKED, most_walked_); }
    /// A walk cut short by its length, its run going on past it, costs the comparison another turn and a
    /// search of the tree that finds the point next below, where a walk as long again costs a test a point.
    /// Where more than a third of the walks of `JUDGED` in a row were cut short, as along scan lines with
    /// 0.1 mm of noise, nearly half of whose walks are, the first walk may be twice as long from then on.
    /// Along 1 mm scan lines one in seven are.
    static constexpr Index JUDGED = 256;
    Index most_walked_ = MOST_WALKED;
    Index walks_judged_ = 0, walks_cut_short_ = 0;
    void judge_walk(bool cut_short) {
        walks_cut_short_ += cut_short ? 1 : 0;
        if (++walks_judged_ < JUDGED) return;
        if (3 * walks_cut_short_ > JUDGED) most_walked_ = twice_as_far(most_walked_);
        walks_judged_ = walks_cut_short_ = 0;
    }

    static constexpr std::size_t next(std::size_t side) { return side == 2 ? 0 : side + 1; }
    static constexpr std::size_t previous(std::size_t side) { return side == 0 ? 2 : side - 1; }
    /// Of a face, counter-clockwise, the place of its side from `from` to `to`, or 3 where it has none.
    static constexpr std::size_t side_from(const Made& face, Index from, Index to) {
        std::size_t side = 0;
        while (side < 3 && !(face[side] == from && face[next(side)] == to)) ++side;
        return side;
    }
    /// Of a side of a face whose maker is its last corner: its place in the face as the list gives it, (a, b,
    /// maker) with a < b, whose sides count from a.
    std::size_t listed_place(const Made& corners, std::size_t side) const {
        const bool listed_reversed = vertices_[corners[0]].number > vertices_[corners[1]].number;
        return listed_reversed && side > 0 ? 3 - side : side;
    }
    /// The same face, its latest corner, which made it, last.
    Made with_maker_last(const Made& corners) const {
        const auto [a, b, c] = corners;
        const Age latest = std::max({age(a), age(b), age(c)});
        return age(a) == latest ? Made{b, c, a} : age(b) == latest ? Made{c, a, b} : corners;
    }

    /// The enclosing corners are the oldest.
    Age age(Index vertex) const {
        return vertex >= point_count_ ? vertex - point_count_ : Age{vertices_[vertex].number} + 3;
    }
    AgedPoint aged(Index vertex) const { return {vertices_[vertex].at, age(vertex)}; }
    Point corner(const Face& face, std::size_t which) const { return vertices_[face.corners[which]].at; }
    /// While the points go in in order, each is the latest so far, and one on a circle is inside. A copy of a
    /// corner is inside if it is the later of the two, as the exact sign of its tie would say at far more
    /// cost. The copy leaves the determinant exactly zero, which the filter never settles: only a sign that
    /// it leaves open asks for the copy.
    /// The filter settles nearly every test, inlined where the cavities are dug; the rest go out of line, so
    /// that the common path keeps its values in registers.
    QORV_ALWAYS_INLINE bool circle_holds(const Face& face, Index vertex) const {
        return circle_holds(face, vertex, vertices_[vertex].at);
    }
    /// The same, of the vertex at `p`: a flood reads its place once, where each test read it again after
    /// the stores before it.
    QORV_ALWAYS_INLINE bool circle_holds(const Face& face, Index vertex, Point p) const {
        if (const auto sign =
                detail::filtered_in_circle(corner(face, 0) - p, corner(face, 1) - p, corner(face, 2) - p))
            return *sign > 0;
        return circle_holds_settled(face, vertex);
    }
    QORV_NEVER_INLINE bool circle_holds_settled(const Face& face, Index vertex) const {
        if (const Index copy = copied_corner(face, vertex); copy != NO_INDEX)
            return inserting_in_order_ || age(vertex) > age(copy);
        if (inserting_in_order_)
            return detail::settled_in_circle(corner(face, 0), corner(face, 1), corner(face, 2),
                                             vertices_[vertex].at) >= 0;
        const auto [a, b, c] = face.corners;
        return in_circle_by_age(aged(a), aged(b), aged(c), aged(vertex)) > 0;
    }
    /// The corner of the face where the vertex stands, or NO_INDEX.
    Index copied_corner(const Face& face, Index vertex) const {
        const Point p = vertices_[vertex].at;
        for (const Index c : face.corners) {
            if (vertices_[c].at == p) return c;
        }
        return NO_INDEX;
    }
    bool made_in_order(Index maker) const {
        return maker < point_count_ && vertices_[maker].number < in_order_;
    }
    Index& later_copy(Index vertex) {
        if (later_copies_.empty()) later_copies_.assign(point_count_, NO_INDEX);
        return later_copies_[vertex];
    }
    /// The copy of the point at `vertex` that stands in the mesh; each step halves the way for the next
    /// search.
    Index kept_copy(Index vertex) {
        if (later_copies_.empty()) return vertex;
        for (Index later; (later = later_copies_[vertex]) != NO_INDEX; vertex = later) {
            if (later_copies_[later] != NO_INDEX) later_copies_[vertex] = later_copies_[later];
        }
        return vertex;
    }
    std::size_t round_of(Index vertex) const {
        return static_cast<std::size_t>(std::ranges::upper_bound(round_ends_, vertices_[vertex].number) -
                                        round_ends_.begin());
    }
    /// Of a point.
    std::span<const Index> around(const Stage& stage, Index vertex) const {
        const Index begin = stage.begins[vertices_[vertex].number];
        return std::span(stage.lists).subspan(begin + 1, stage.lists[begin]);
    }

    std::optional<std::vector<Triangle>> listed(std::optional<std::uint64_t> allowed,
                                                std::uint64_t fan_steps = FAN_STEPS);
    std::vector<bool> reaching_out() const;
    bool follows_plan() const;
    Index insert_in_order(std::span<const Placement> placements, Index from, Index most, Order order,
                          Index judged_from = LEAST_JUDGED / CLEARLY_MORE, Index bursts_from = NO_INDEX);
    Triangulation(const Triangulation& main, std::span<const Placement> placed, std::span<const Point> points,
                  bool gives_births = false);
    bool rounds_slower(std::span<const Placement> placements, std::span<const Point> points);
    /// Whether the point numbered `i` lies within `reach` of one of the `BEFORE` points before it.
    static constexpr std::size_t BEFORE = 3;
    static bool near_one_before(std::span<const Point> points, std::size_t i, double reach);
    double line_reach(std::span<const Point> points) const;
    bool rest_follows_lines(std::span<const Point> points) const;
    /// The points apart after lines go in order from this many on. In rounds each of them made its faces
    /// across the lines' thin ones, as many as it has neighbours along the lines, and each of its faces had
    /// its parent sought among all those neighbours: between lines at 0.1 m, 10 m apart, the last 1,947 of
    /// 100,000 points had 32 to 511 neighbours each, and their listing weighed 23 million neighbours, where
    /// the order destroys some hundreds of faces a point.
    static constexpr std::size_t LEAST_APART = 256;
    Index end_of_lines(std::span<const Point> points) const;
    /// Where the lines followed by points apart end, as the rounds were last judged, or NO_INDEX.
    Index lines_end_ = NO_INDEX;
    Index next_line(std::span<const Point> points, Index end) const;
    void take_lines_in_rounds(std::span<const Placement> placements, std::span<const Point> points,
                              Index end);
    void give_births(std::span<const Made> listed_later, std::span<const Index> rooms);
    void insert_in_rounds();
    bool read_ahead(Ahead& ahead, Index inserted) const;
    void ask_for_corners(const Face& face) const;
    Index walk_to(Index vertex, Index start) const;
    void dig_cavity(Index vertex, Index first);
    std::uint64_t turn_of(const Face& face, std::size_t side) const;
    void sort_rim();
    void fill_cavity(Index vertex);
    std::size_t needed_first(std::span<Made> faces, std::span<Index> rooms) const;
    void settle(Index maker);
    void settle_rim();
    void settle_standing();
    void keep_births();
    template <class EachFace>
    void keep_stage(Index size, EachFace each_face);

    void list_copies();
    /// Once the copies are listed: the copy of the point at `vertex` that the mesh kept, and its group.
    Index kept_of(Index vertex) const {
        return later_copies_[vertex] == NO_INDEX ? vertex : later_copies_[vertex];
    }
    std::span<const std::pair<Index, Index>> group_of(Index kept) const {
        const auto [begin, end] = groups_[kept];
        return std::span(copies_).subspan(begin, end - begin);
    }
    Index copy_below(Index vertex, Age limit) const;
    Made parent(const Made& face);
    Index apex(Index a, Index b, Index maker);
    /// Of side ab, the best apex found so far: a point beyond the side whose circle through a and b holds
    /// none of the others taken. Each point is placed once among the circles through the side, which
    /// settles nearly every comparison without a circle test of four points.
    class BestApex {
    public:
        BestApex(const Triangulation& mesh, Index a, Index b)
            : mesh_(mesh), a_(a), b_(b), circles_(mesh.vertices_[a].at, mesh.vertices_[b].at) {}
        Index best() const { return best_; }
        /// Whether the vertex lies inside the best one's circle, of which there must be one.
        bool holds(Index v) const { return inside_best(circles_.place(mesh_.vertices_[v].at), v); }
        /// Takes `v`, an older point or NO_INDEX, where it is a better apex: beyond the side, and inside the
        /// best one's circle if there is one. Whether it did.
        QORV_ALWAYS_INLINE bool take(Index v) {
            if (v == NO_INDEX || v == best_ || v == a_ || v == b_) return false;
            const Point at = mesh_.vertices_[v].at;
            const SideCircles::Place place = circles_.place(at);
            const std::optional<int> turn = SideCircles::turn(place);
            if ((turn ? *turn : orientation(mesh_.vertices_[a_].at, mesh_.vertices_[b_].at, at)) <= 0)
                return false;
            if (best_ != NO_INDEX && !inside_best(place, v)) return false;
            best_ = v;
            place_ = place;
            return true;
        }

    private:
        QORV_ALWAYS_INLINE bool inside_best(const SideCircles::Place& place, Index v) const {
            if (const auto within = SideCircles::inside(place, place_)) return *within;
            return in_circle_by_age(mesh_.aged(a_), mesh_.aged(b_), mesh_.aged(best_), mesh_.aged(v)) > 0;
        }

        const Triangulation& mesh_;
        Index a_, b_;
        SideCircles circles_;
        Index best_ = NO_INDEX;
        SideCircles::Place place_{};
    };
    struct MakerStage {
        const Stage& stage;
        Index start;
        Age threshold;
    };
    MakerStage stage_of(Index maker) const;
    Index standing_in(const Stage& stage, Index vertex) const;
    bool best_neighbour(BestApex& apex, const MakerStage& made, Age below);
    QORV_NEVER_INLINE bool ends_neighbours(BestApex& apex, const MakerStage& made, Index a, Index b);
    void plant_tree();
    /// Gives back the tree's memory once the searches are done.
    void release_tree();
    Index apex_by_tree(Index a, Index b, Age threshold, Index guess, bool for_run = false);
    template <bool WITH_CAPSULES>
    Index searched_tree(Index a, Index b, Age threshold, Index guess, bool for_run);
    bool holds_below(Index a, Index b, Index found, Age threshold);
    std::size_t place_of(Index a, Index b, const Made& in) const;
    Made remembered_parent(const Made& face);
    /// Of each vertex of a trial, the one here: read where the listing takes its parents and runs and the
    /// build its mesh and stages, each vertex many times over, in no order that the cache could follow.
    using VerticesHere = std::vector<Index>;
    void take_found(const Triangulation& trial, const VerticesHere& here);
    void take_rounds(Triangulation& trial, const VerticesHere& here);
    /// The room here of a room of `other`, a build of the same first points, whose vertices `vertex_here`
    /// gives here: each point's two rooms go with it, and the enclosing face's comes last.
    template <class VertexHere>
    Index room_here(const Triangulation& other, Index room, VertexHere vertex_here) const {
        return room == 2 * other.point_count_ ? 2 * point_count_ : 2 * vertex_here(room / 2) + room % 2;
    }
    template <class VertexThere, class VertexHere>
    void take_mesh(const Triangulation& other, Index count, VertexThere vertex_there, VertexHere vertex_here);
    /// Of a vertex of `other`, a build of the first of these points or of all of them, the one here of the
    /// same point, or the same enclosing corner, where this build's spatial order is `placements`.
    Index same_vertex(const Triangulation& other, Index vertex, std::span<const Placement> placements) const {
        if (vertex == NO_INDEX) return NO_INDEX;
        return vertex >= other.point_count_ ? point_count_ + (vertex - other.point_count_)
                                            : placements[other.vertices_[vertex].number].rank;
    }
    VerticesHere vertices_here(const Triangulation& trial, std::span<const Placement> placements) const {
        VerticesHere here(trial.point_count_ + 3);
        for (Index vertex = 0; vertex < here.size(); ++vertex)
            here[vertex] = same_vertex(trial, vertex, placements);
        return here;
    }
    std::uint64_t birth_of(const Made& face) const;
    bool older(Made one, Made other);
    bool older_by_parents(const Made& one, const Made& one_parent, const Made& other,
                          const Made& other_parent);
    void order_group(Index maker, std::span<Made> faces, std::span<Index> rooms,
                     std::vector<WithParent>& group);

    /// Of a face made by a point that went in in the rounds, the faces across the same side going back, each
    /// made by a point numbered below the one that made the face after it: a run of those points from `first`
    /// up to the maker, then the face whose corner beyond the side is `then`, or where that is NO_INDEX, the
    /// parent of the one that `first` made. The run lies in stretches of points that follow one another, but
    /// for copies that changed nothing there. A run of one stretch, from `first` to the maker, keeps none in
    /// `stretches_`; a longer one keeps them all from `stretches` on, the latest first, down to the one that
    /// ends at `first`. The first of them holds the maker, and where the run is the rest of the run of a face
    /// that a later point made again, points above it.
    struct Run {
        Index first;
        Index then;
        Index stretches = NO_INDEX;
    };
    struct Stretch {
        Index latest, earliest;
    };
    Run found_run(const Made& face, Index walk, bool skipping);
    Made before_run(const Made& face, const Run& run);
    Run run_below(const Made& face, Index walk, bool skipping);
    Run rest_of_run(const Run& run, Index from) const;
    /// Of a point that went in in the rounds, whether it took the place of an earlier copy: whether it is
    /// younger than the earliest of its copies, the one that the mesh kept or the first of its group. The
    /// walks ask it of each point that they take.
    bool replaces_copy(Index vertex) const { return !replacing_.empty() && replacing_[vertex] != 0; }
    Index earliest_taken(Index low, Index high) const;
    Index below_past_copies(Index number) const;
    Run copies_below(const Made& face);
    Index earliest_copy_after(Index vertex, Age ends) const;
    /// Where the runs of two faces of one maker part: the last point that both hold, and the point of each
    /// that follows it, or NO_INDEX where that run ends there.
    struct Parting {
        Index shared, one_next, other_next;
    };
    Parting parting(const Run& one, const Run& other, Index maker) const;
    /// Two faces of one maker, taken back as far as the runs below them go together, and the faces before.
    struct Parted {
        Made one, one_before, other, other_before;
        std::optional<Run> one_rest, other_rest;
    };
    Parted back_in_fan(const Made& one, const Made& other, Index walk, bool skipping,
                       const std::optional<Run>& one_known, const std::optional<Run>& other_known);
    QORV_NEVER_INLINE std::optional<bool> older_by_one_run(const Made& one, const Made& other, Index walk,
                                                           Parted& runs);
    bool remade_down_to(const Made& face, Index first);
    /// Of a face made in the rounds, the faces before it as far as each is made by the point numbered next
    /// below the maker of the one after it, each the face before its own maker alone. Each face on the way
    /// keeps the face next below, one further down to jump to and the last, with the numbers of the makers
    /// of the face itself, of the one jumped to and of the last.
    struct Descent {
        Made before, jump, end;
        Index level, jump_level, end_level;
    };
    Descent descent(const Made& face);
    Made descended(Made face, Index level) const;
    std::optional<bool> stepped_together(Made& one, Made& other, Parted& parted);

    Index point_count_;
    LargeArray<Vertex> vertices_;  ///< the points, then the corners of the super triangle
    LargeArray<Face> faces_;
    std::uint64_t births_ = 0;
    Index in_order_ = 0;                  ///< the points numbered below this went in in their order
    std::uint64_t destroyed_ = 0;         ///< the faces that those points destroyed
    Index lately_ = 0;                    ///< of them the latest, `LATELY` or a quarter of them,
    std::uint64_t destroyed_lately_ = 0;  ///< and the faces that these destroyed
    /// Where the order is watched, how many faces a point the latest `LATELY` points may destroy. After a
    /// listing that gave up, as many as it was allowed steps a point: a face destroyed costs two steps, so
    /// that the order then costs twice what the listing might have. Profiles of 10,000 points with one in ten
    /// written as 0 0, whose listing gave up at 256 steps a point, went on in order along the whole first
    /// profile while each copy of the far point remade its fan along the line, up to 10,048 points, and took
    /// 1.17 s; to 3,264 points, 0.87 s. Where a trial of the rounds kept the order, `CLEARLY_MORE` times as
    /// many as the steps a point that the order was worth: half the points on breaklines at 0.3 m destroy
    /// faces by the line unevenly, and at a million points, watched as closely, went to the rounds at 371,136
    /// points, which then took 12.7 s against 7.4 s in order.
    std::uint64_t watched_limit_ = 0;
    bool inserting_in_order_ = true;
    Index last_made_;            ///< a face of the latest point, or in the rounds where the last walk ended
    bool trial_ = false;         ///< a trial of the rounds on the first of the points
    bool of_the_first_ = false;  ///< a trial on fewer than all the points, whose list is not kept
    /// A build of the first points, those along lines, whose listing gives each face of their mesh, those at
    /// the enclosing corners too, the birth that insertion in order would have given it.
    bool gives_births_ = false;
    Index lines_in_rounds_ = 0, lines_from_ = 0;

    // Faces of the lines that the points after them will destroy one by one. Of the faces that one point
    // made, only those whose births will be compared need their order: those that one later point destroys
    // together, whose sides it then joins in the order of their births, and those that stand to the end.
    // A face whose circle holds many of the points to come, as the points spread over the site foretell,
    // is sure to be destroyed; where it shares with no other face of its maker more of its circle than a
    // few of those points' worth of room, it is left out of its maker's order, and its birth follows theirs.
    // Those left out are ordered as soon as a point joins the sides of two faces of such a maker, or where
    // two of them stand when the order ends.
    /// How densely the points to come after the lines lie, by cells of their site, each cell holding some 16
    /// of them on average; none where no face is left out. Gathered in one corner, they would have foretold
    /// the faces everywhere else destroyed, and their makers ordered at the end.
    struct Density {
        Point low{};
        double cell_width = 1.0, cell_height = 1.0;
        std::size_t across = 0;  ///< cells along each side of the box
        std::vector<double> per_area;
        bool empty() const { return per_area.empty(); }
        /// Points to come a square unit near `at`.
        double at(Point at) const {
            const double column = std::floor((at.x - low.x) / cell_width),
                         row = std::floor((at.y - low.y) / cell_height), cells = static_cast<double>(across);
            if (!(column >= 0.0 && row >= 0.0 && column < cells && row < cells)) return 0.0;
            return per_area[static_cast<std::size_t>(row) * across + static_cast<std::size_t>(column)];
        }
    };
    Density later_density_;
    static Density density_of(std::span<const Point> points);
    Leaving leaving_ = Leaving::foreseen;
    /// Of a face, the points to come in its circle that make it sure to be destroyed; of two, the room they
    /// share that is worth few enough of them for the two to be destroyed apart.
    static constexpr double SURELY_DESTROYED = 16.0, SHARED_FEW = 1.0 / 16.0;
    /// Faces are left out only where, as the first this many weighed foretell, they would be more than one
    /// in `WORTH_LEFT` of the points to come: each face left out spares a search of the tree, some hundred
    /// steps, and each point to come has its rim asked whether it joins two such faces, a few. Along
    /// breaklines at 0.3 m, a few hundred of 100,000 faces would be, which cost more to ask after than they
    /// spare.
    static constexpr std::size_t LEAVING_JUDGED = 4096, WORTH_LEFT = 32;
    Index later_points_ = 0;  ///< how many points come after the lines
    /// Of the build of the lines, where it left faces out: the faces that their makers made in the rounds,
    /// each maker's together, from `later_first_` of its place among those points, and their rooms.
    LargeArray<Made> later_;
    LargeArray<Index> later_rooms_;
    LargeArray<Index> later_first_;
    /// The makers whose faces it left out, and how many of their faces it ordered.
    std::vector<std::pair<Index, std::size_t>> left_makers_;
    /// Of such a maker, its faces and their rooms there.
    struct MadeLater {
        std::span<Made> faces;
        std::span<Index> rooms;
    };
    MadeLater made_later_by(Index maker) {
        const Index point = vertices_[maker].number - in_order_;
        const Index begin = later_first_[point], count = later_first_[point + 1] - begin;
        return {std::span(later_).subspan(begin, count), std::span(later_rooms_).subspan(begin, count)};
    }
    /// The first of the births that the faces in those rooms took, one stretch.
    std::uint64_t first_birth(std::span<const Index> rooms) const {
        std::uint64_t first = NONE_LEFT;
        for (const Index room : rooms) first = std::min<std::uint64_t>(first, faces_[room].birth);
        return first;
    }
    /// Of the build of all the points, the build of the lines while it left faces out, the vertices here of
    /// its vertices and back, and by maker the birth from which its faces were left out, if they were.
    std::unique_ptr<Triangulation> lines_;
    VerticesHere lines_here_;
    std::vector<Index> in_lines_;
    std::vector<std::uint64_t> left_from_;
    static constexpr std::uint64_t NONE_LEFT = UINT64_MAX;
    /// The same makers as bits, which every side of a rim is tested against: a few kilobytes that the cache
    /// holds, where the births by maker are some hundreds.
    std::vector<std::uint64_t> leaving_makers_;
    bool left_out(const Face& face) const { return face.birth >= left_from_[face.corners[2]]; }
    /// Of the rim, the sides whose faces had such makers: each side's place in the rim, its face and the
    /// side's place in it.
    struct Unsettled {
        std::size_t in_rim;
        Index face;
        std::size_t side;
    };
    std::vector<Unsettled> unsettled_sides_;
    Index settled_on_rims_ = 0, settled_standing_ = 0;
    /// Of such a trial, the points of the build of all of them in its spatial order, of which those numbered
    /// from the trial's count on are still to come.
    std::span<const Vertex> all_points_;
    /// Where a trial of the rounds took all the points, their list.
    std::optional<std::vector<Triangle>> listed_by_trial_;

    std::vector<Index> round_ends_;  ///< after that, of each round
    std::vector<Stage> stages_;      ///< after each round
    /// Of each face when the points went in in order no longer, its birth, by its corners in ascending order.
    FaceMemo<std::uint64_t> births_then_;
    /// By vertex, the later copy of the point that took its place in the mesh, once the copies are listed the
    /// one that the mesh kept; empty while there is none.
    std::vector<Index> later_copies_;
    /// Each group of copies of one point together, in order of age, by the copy that the mesh kept.
    std::vector<std::pair<Index, Index>> copies_;
    /// By the copy that the mesh kept, where its group lies in `copies_`; empty where it has none.
    std::vector<std::pair<Index, Index>> groups_;
    /// By vertex, whether the point took the place of an earlier copy: whether it is younger than the
    /// earliest of its group. Empty while there are no copies.
    std::vector<std::uint8_t> replacing_;
    FaceMemo<Made> parents_;
    /// The faces of the finished mesh made by the points numbered below this have their parents remembered:
    /// in a trial on the first of the points all of them, for the listing of all the points, which then asks
    /// for those of the trial's points again. A trial that took all the points hands on nothing: remembering
    /// them all cost two scan lines of 50,000 points a sixth of their time, its tables read in no order.
    Index remembered_below_ = 0;
    /// The runs below faces: a comparison of two faces asks for each one's run, and nearly always asks again
    /// within the next few comparisons, seldom later. Those asked for lately are kept, and all those of the
    /// comparisons that went on past two turns, which are asked for again from far apart: along wide
    /// cross-sections of a road, the faces across the gap to its hull are compared back through hundreds of
    /// sections. A trial on the first of the points keeps all of them, which the listing of all the points
    /// takes.
    RecentFaces<Run, 4096> recent_runs_;
    /// Of the sides whose runs were found lately, the latest: the maker of the face whose run it was, and the
    /// run, of one stretch. Along the hull of a survey's last line, the face from a point of the line below
    /// to an enclosing corner is made again by each point of the line that sees that point as the furthest,
    /// and a comparison asks for the run below each of those faces in turn.
    struct SideRun {
        Index maker = NO_INDEX;
        Run run;
    };
    RecentFaces<SideRun, 4096> side_runs_;
    static std::array<Index, 3> side_key(Index a, Index b) { return {a, b, NO_INDEX - 1}; }
    /// The run of one stretch below the face that the point numbered `number` made across side ab, kept as
    /// that side's latest.
    Run kept_run(Index a, Index b, Index number, const Run& run) {
        side_runs_.keep(side_key(a, b), {number, run});
        return run;
    }
    FaceMemo<Run> runs_below_;
    /// The descents found, by each face that they go down through, and the faces of the latest one's way.
    FaceMemo<Descent> descents_;
    std::vector<Made> descending_;
    std::vector<Stretch> stretches_;  ///< of the runs of more than one stretch
    LargeArray<Index> by_number_;     ///< the vertex of each point, by its number
    /// Over the points by number, for the walks along runs from their first step on, once such walks have
    /// taken `BLOCKS_AFTER` times as many points as there are, one by one: planting them reads every point,
    /// in the order of their numbers, which the cache does not follow. Planted after four times as many, they
    /// came too late for much of the walks along the rows of noisy grids, scan lines and profiles, which took
    /// 1 to 2.4 % more instructions; where walks are short, as along a 10 cm grid, they now cost 0.2 %. Tried
    /// only past the first 64 points of a walk, or 16 where the runs found lately were long, the points
    /// walked one by one before them took 2 to 11 % of the instructions along scan lines, the rows of noisy
    /// grids, profiles and breaklines. Along a 1 cm grid, whose runs are a few points long, blocks tried
    /// from the first step mostly fail, and take 0.15 % more.
    std::optional<WalkBlocks> walk_blocks_;
    static constexpr std::uint64_t BLOCKS_AFTER = 1;
    std::uint64_t walked_before_blocks_ = 0;
    void plant_walk_blocks();
    LargeArray<Index> seen_;  ///< by vertex, the last search that reached it
    /// Of the latest run's walk, the numbers of the points that it took, the latest first. They follow one
    /// another down from the maker, by the thousand along profiles, where the blocks take them a few steps at
    /// a time, past the copies among them: they are kept as stretches of their places among the points that
    /// walks take, those that took no earlier copy's place, each stretch by its bounds. Where there are no
    /// such copies, a point's place is its number. Among profiles with one point in ten written as 0 0, the
    /// points that the blocks passed, one by one, took a quarter of the listing's time.
    class Walked {
    public:
        /// The numbers of the points that walks take, in order, and by number how many of them lie below;
        /// both empty where they are all the points.
        void take_places(std::span<const Index> numbers, std::span<const Index> below) {
            numbers_ = numbers;
            below_ = below;
        }
        /// The numbers below `high` down to `low`, of points that walks take.
        void start(Index high, Index low) {
            places_.clear();
            push_down_from(high, low);
        }
        std::size_t size() const { return places_.empty() ? 0 : places_.back().ends; }
        bool empty() const { return size() == 0; }
        Index operator[](std::size_t i) const {
            const auto found = std::ranges::upper_bound(places_, i, {}, &Places::ends);
            const std::size_t before = found == places_.begin() ? 0 : std::prev(found)->ends;
            return number_at(found->high - 1 - static_cast<Index>(i - before));
        }
        Index front() const { return number_at(places_.front().high - 1); }
        Index back() const { return number_at(places_.back().low); }
        void push_back(Index number) { push_places(place_of(number) + 1, place_of(number)); }
        /// Those of the numbers below `high` down to `low` that walks take.
        void push_down_from(Index high, Index low) { push_places(place_of(high), place_of(low)); }
        void pop_back() {
            Places& last = places_.back();
            ++last.low;
            --last.ends;
            if (last.low == last.high) places_.pop_back();
        }
        /// How many of the first of them `holds` holds, where it holds those up to some one and no other.
        template <class Holds>
        std::size_t held_first(Holds holds) const {
            std::size_t held = 0, count = size();
            while (count > 0) {
                const std::size_t half = count / 2;
                if (holds((*this)[held + half])) {
                    held += half + 1;
                    count -= half + 1;
                } else {
                    count = half;
                }
            }
            return held;
        }

    private:
        /// A stretch: the places below `high` down to `low`, and how many places it and those before it hold.
        struct Places {
            Index high, low;
            std::size_t ends;
        };
        Index place_of(Index number) const { return below_.empty() ? number : below_[number]; }
        Index number_at(Index place) const { return numbers_.empty() ? place : numbers_[place]; }
        void push_places(Index high, Index low) {
            if (high == low) return;
            if (!places_.empty() && places_.back().low == high) {
                places_.back().low = low;
                places_.back().ends += high - low;
            } else {
                places_.push_back({high, low, size() + (high - low)});
            }
        }
        std::span<const Index> numbers_, below_;
        std::vector<Places> places_;
    };
    Walked walked_;
    /// Where some points took an earlier copy's place, the numbers of the others, which the walks take, and
    /// by number how many of those lie below it.
    LargeArray<Index> taken_by_walks_, taken_below_;
    void place_taken_by_walks();
    Index runs_found_ = 4 * MOST_WALKED;  ///< eight times the mean length of the runs lately found
    Index searches_ = 0;
    /// The steps of the parents' searches: points flooded and walked, nodes and the points of their leaves.
    std::uint64_t searched_ = 0;
    std::uint64_t most_steps_ = UINT64_MAX;
    /// A sign settled without rounding counts for this many steps, and those of the listing count from here.
    /// Many more would give up the rounds on an exact grid with points left out, whose ties are many, where
    /// they take half the time of its order.
    static constexpr std::uint64_t SETTLED_STEPS = 8;
    std::uint64_t settled_before_ = 0;
    /// What a search throws once the steps so far are more than the listing may take. The signs settled are
    /// counted only each `CHECKED` steps, which the budget hardly notices.
    struct TooSlow {};
    static constexpr std::uint64_t CHECKED = 256;
    std::uint64_t next_check_ = 0;
    void step(std::uint64_t steps = 1) {
        searched_ += steps;
        if (searched_ < next_check_) return;
        if (searched_ + SETTLED_STEPS * (signs_settled_exactly() - settled_before_) > most_steps_)
            throw TooSlow{};
        next_check_ = searched_ + CHECKED;
    }
    /// Over the points, a tree that halves them again and again, across their width, their height and their
    /// numbers in turn, down to runs of `RUN`: a node's children lie at twice its place and the next, the
    /// root at 1. A node far longer than it is wide is halved along its length on either of the first two.
    /// Halving by number too gives the older points of a node boxes of their own, which hug them where the
    /// points are numbered in an order that sweeps the plan, as in a survey.
    static constexpr Index RUN = 8;
    /// The places that the tree's boxes hold: the points' own, or where the points follow lines at an angle
    /// to the axes, turned about a point so that the lines run along one. No place turned is further than
    /// `error` from where turning would take it without rounding, and no point's than `points_error`: the
    /// enclosing corners lie far off, and turning rounds their places by far more.
    struct Frame {
        bool turned = false;
        Point about{};
        double cos = 1.0, sin = 0.0;
        double error = 0.0, points_error = 0.0;
        Point of(Point p) const { return turned ? turn(p - about) : p; }
        /// A step between two places, turned as their places are.
        Point turn(Point step) const {
            if (!turned) return step;
            return {cos * step.x + sin * step.y, cos * step.y - sin * step.x};
        }
    };
    Frame lines_frame(std::span<const Point> points) const;
    Frame frame_;
    /// Of each node, the lowest number in it, and the boxes of its points numbered below the searches'
    /// thresholds. Apart: a search reads the numbers of far more nodes than their boxes, which only nodes of
    /// older points need, and sixteen numbers share a cache line where a node with its box took most of one.
    LargeArray<Index> least_;
    BoxesBelow boxes_;
    /// Of each point in the tree, its vertex and number, each node's a run of them: a leaf's younger points
    /// are passed by without reading their vertices.
    struct InTree {
        Index vertex, number;
    };
    LargeArray<InTree> tree_order_;
    /// Of each node, a stretch with every point of the node within `reach` of it, about the corner of the
    /// points' box in the tree's frame: along a line the points of a node lie within a millimetre of their
    /// chord, where its box is as tall as the line's slope makes it, and a thin circle along the line reaches
    /// into box after box.
    struct Capsule {
        Point from, along;
        double inverse = 0.0;  ///< of the stretch's length squared, or 0 where it has none
        double reach = -1.0;   ///< or -1 where the node's box is as thin
    };
    LargeArray<Capsule> capsules_;
    /// By node, a bit each, whether it has a capsule: read at every node that its box leaves open, where
    /// the capsules themselves would take a line of the cache each.
    std::vector<std::uint64_t> with_capsule_;
    bool has_capsule(Index node) const { return (with_capsule_[node / 64] >> node % 64 & 1) != 0; }
    Point tree_corner_{};
    double tree_extent_ = 0.0;  ///< the width or height of the tree's points, the greater
    void plant_capsules();
    QORV_NEVER_INLINE static bool outside_capsule(const Capsule& capsule, Point centre, double radius);
    std::vector<Index> leaf_ends_;  ///< of each leaf, where its points end in `tree_order_`
    LargeArray<Index> leaf_of_;     ///< by vertex, its leaf, or NO_INDEX for a copy that the tree leaves out
    const LargeArray<Box>& boxes_below(Index number, bool for_run);
    struct Visit {
        Index node, begin, end;
        /// In a search, how many times the best had changed when the node was opened.
        std::uint32_t circle = 0;
    };
    std::vector<Visit> visits_;
    /// The face of the mesh of the points older than `threshold` that the last search of the tree found:
    /// counter-clockwise, the apex last.
    struct Found {
        Made face{NO_INDEX, NO_INDEX, NO_INDEX};
        Age threshold = 0;
    };
    Found last_found_;
    /// The apex that the last search across a side to an enclosing corner found, where it was a point, the
    /// same across a side of two points whose best so far was such a corner, and the last point that the
    /// tree found for a parent.
    Index corner_apex_ = NO_INDEX, hull_apex_ = NO_INDEX, line_apex_ = NO_INDEX;

    // Of the current insertion; members only to keep their memory. The faces of the cavity and the sides of
    // its rim are the first `in_cavity_` and `in_rim_` of their lists, which keep their room from point to
    // point, as the flood's does: emptied and filled again, they write nothing but their items.
    std::vector<Index> cavity_, flood_;
    std::vector<Rim> rim_;
    std::size_t in_cavity_ = 0, in_rim_ = 0;
    std::vector<Index> stack_;
    std::vector<Index> younger_;
    /// The rooms of a group's faces as they were given, while the group is put in order.
    std::vector<Index> rooms_given_;
    std::vector<Rim> ordered_;  ///< the rim in the order of age, the older sides first
    /// Of the slots of the latest turns, those that a side of the rim takes, and its place in the rim.
    std::vector<std::uint64_t> filled_;
    std::vector<Index> in_slot_;
};

/// The stage of the points numbered below `size`, from every face of their mesh, which `each_face` gives to a
/// function of its corners, counter-clockwise. A point's neighbours are the corners that follow it in its
/// faces; the lists lie in the order of ranks, so that what one search reads lies near what the last one
/// read.
template <class EachFace>
void Triangulation::keep_stage(Index size, EachFace each_face) {
    Stage& stage = stages_.emplace_back();
    stage.size = size;
    // First each point's number of neighbours, then where its next one goes.
    LargeArray<Index> next_place(point_count_, 0);
    each_face([&](const Made& corners) {
        for (const Index corner : corners) {
            if (corner < point_count_) ++next_place[corner];
        }
    });
    std::size_t total = 0;
    for (const Index degree : next_place) total += degree == 0 ? 0 : degree + 1;
    stage.lists.resize(total);
    stage.begins.assign(size, NO_INDEX);
    Index end = 0;
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        const Index degree = next_place[vertex];
        if (degree == 0) continue;
        stage.begins[vertices_[vertex].number] = end;
        stage.lists[end] = degree;
        next_place[vertex] = end + 1;
        end += degree + 1;
    }
    each_face([&](const Made& corners) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (corners[i] < point_count_) stage.lists[next_place[corners[i]]++] = corners[next(i)];
        }
    });
}

}  // namespace qorv::terrain::detail
