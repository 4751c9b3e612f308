#include "terrain/model/delaunay.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

#include "common/large_pages.hpp"
#include "common/prefetch.hpp"
#include "terrain/coordinates.hpp"
#include "terrain/model/predicates.hpp"
#include "terrain/model/spatial_order.hpp"

namespace qorv::terrain {
namespace {

/// Left, top and right corner.
std::array<Point, 3> super_triangle(const Box& box) {
    constexpr double reach = 20.0;
    const auto or_one = [](double extent) { return extent == 0.0 ? 1.0 : extent; };
    const Point mid = box.centre();
    // A second round is needed only when the extent is lost in the rounding of the coordinates themselves.
    for (double size = std::max(or_one(box.width()), or_one(box.height()));; size *= 2.0) {
        const Point left{mid.x - reach * size, mid.y - size};
        const Point top{mid.x, mid.y + reach * size};
        const Point right{mid.x + reach * size, mid.y - size};
        for (const Point corner : {left, top, right}) require_coordinates(corner);
        if (left.y < box.min.y && left.x < box.min.x && right.x > box.max.x) return {left, top, right};
    }
}

/// The bits of a number stirred so that each depends on all: near numbers give far ones.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

/// Gives a vector's memory back, which assigning it an empty list would keep.
template <class Item, class Allocator>
void release(std::vector<Item, Allocator>& items) {
    std::vector<Item, Allocator>().swap(items);
}

/// Vertices are stored by their spatial rank, and each brings the room for two faces beside those of its
/// neighbours. At a million points the time goes to waiting for memory, not to arithmetic.
class Triangulation {
public:
    Triangulation(std::span<const Point> points, Index in_order);

    std::vector<Triangle> triangles() &&;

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
    };

    /// The mesh of the points numbered below `size`, as each point's neighbours, the enclosing corners among
    /// them: by the point's number, where its list begins, which holds its length and then the neighbours.
    struct Stage {
        Index size;
        std::vector<Index> begins;
        std::vector<Index> lists;
    };

    /// A face that insertion in input order makes on the way: counter-clockwise, the latest corner, which
    /// made it, last. Its corners may be copies of a point that a later copy replaced.
    using Made = std::array<Index, 3>;

    /// Of a face in the list, the face its maker destroyed across the side facing it.
    struct WithParent {
        Index listed;
        Made parent;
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
    /// from this many points on.
    static constexpr std::uint64_t MOST_DESTROYED = 12;
    static constexpr Index LEAST_JUDGED = 4096;
    /// The rounds after that double in size, from at least this many points.
    static constexpr Index FIRST_ROUND = 64;
    /// Of the points of a round in spatial order, each this many-th goes in first, then each half as many-th.
    static constexpr Index SAMPLED = 32;

    static constexpr std::size_t next(std::size_t side) { return side == 2 ? 0 : side + 1; }
    static constexpr std::size_t previous(std::size_t side) { return side == 0 ? 2 : side - 1; }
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
    /// While the points go in in order, each is the latest so far, and one on a circle is inside.
    bool circle_holds(const Face& face, Index vertex) const {
        if (inserting_in_order_)
            return in_circle(corner(face, 0), corner(face, 1), corner(face, 2), vertices_[vertex].at) >= 0;
        const auto [a, b, c] = face.corners;
        return in_circle_by_age(aged(a), aged(b), aged(c), aged(vertex)) > 0;
    }
    bool made_in_order(Index maker) const {
        return maker < point_count_ && vertices_[maker].number < in_order_;
    }
    Index& later_copy(Index vertex) {
        if (later_copies_.empty()) later_copies_.assign(point_count_, NO_INDEX);
        return later_copies_[vertex];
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

    Index insert_in_order(std::span<const Placement> placements, Index most);
    void insert_in_rounds();
    bool read_ahead(Ahead& ahead, Index inserted) const;
    void ask_for_corners(const Face& face) const;
    Index walk_to(Index vertex, Index start) const;
    void dig_cavity(Index vertex, Index first);
    std::uint64_t turn_of(const Face& face, std::size_t side) const;
    void sort_rim();
    void fill_cavity(Index vertex);
    void keep_births();
    template <class EachFace>
    void keep_stage(Index size, EachFace each_face);

    void list_copies();
    Index copy_below(Index vertex, Age limit) const;
    Made parent(const Made& face);
    Index apex(Index a, Index b, Index maker);
    std::size_t place_of(Index a, Index b, const Made& in) const;
    Made remembered_parent(const Made& face);
    std::uint64_t birth_of(const Made& face) const;
    bool older(const Made& one, const Made& other);
    bool older_by_parents(const Made& one, const Made& one_parent, const Made& other,
                          const Made& other_parent);

    Index point_count_;
    LargeArray<Vertex> vertices_;  ///< the points, then the corners of the super triangle
    LargeArray<Face> faces_;
    std::uint64_t births_ = 0;
    Index in_order_ = 0;  ///< the points numbered below this went in in their order
    bool inserting_in_order_ = true;
    Index last_made_;  ///< a face of the latest point

    std::vector<Index> round_ends_;  ///< after that, of each round
    std::vector<Stage> stages_;      ///< after each round
    /// Of each face when the points went in in order no longer, by its corners in ascending order.
    std::vector<std::pair<Made, std::uint64_t>> births_then_;
    /// By vertex, the later copy of the point that took its place in the mesh; empty while there is none.
    std::vector<Index> later_copies_;
    /// Each group of copies of one point together, in order of age, by the copy that the mesh kept.
    std::vector<std::pair<Index, Index>> copies_;
    struct Remembered {
        Made face{NO_INDEX, NO_INDEX, NO_INDEX};
        Made parent;
    };
    std::vector<Remembered> remembered_;  ///< open addressing, by face; at most three quarters full
    std::size_t remembered_count_ = 0;
    std::vector<Index> seen_;  ///< by vertex, the last search that reached it
    Index searches_ = 0;

    // Of the current insertion; members only to keep their memory.
    std::vector<Index> cavity_;
    std::vector<Index> stack_;
    std::vector<Index> younger_;
    std::vector<std::size_t> runs_;
    std::vector<Rim> rim_;
    std::vector<Rim> merged_;
};

Triangulation::Triangulation(std::span<const Point> points, Index in_order)
    : point_count_(static_cast<Index>(points.size())),
      vertices_(points.size() + 3),
      faces_(2 * points.size() + 1) {
    const std::vector<Placement> placements = spatial_order(points);
    // Each point's room for two faces shares a cache line; the enclosing face comes last.
    const Index enclosing_face = last_made_ = 2 * point_count_;
    for (Index i = 0; i < point_count_; ++i) vertices_[placements[i].rank] = {points[i], i, enclosing_face};

    const Index left = point_count_, top = left + 1, right = left + 2;
    const std::array<Point, 3> enclosing = super_triangle(*bounds(points));
    for (const Index i : {left, top, right}) vertices_[i] = {enclosing[i - left], i, enclosing_face};
    faces_[enclosing_face] = {{top, left, right}, {NO_INDEX, NO_INDEX, NO_INDEX}, ++births_, true};

    in_order_ = insert_in_order(placements, in_order);
    if (in_order_ == point_count_) return;
    keep_births();
    inserting_in_order_ = false;
    insert_in_rounds();
}

/// Inserts the points in their order, in batches each read ahead while the one before goes in, as long as
/// that stays quick and no further than `most`. Gives how far it went.
Index Triangulation::insert_in_order(std::span<const Placement> placements, Index most) {
    const Index end = std::min(most, point_count_);
    const auto batch_from = [&](Index first) {
        return placements.subspan(first, std::min<std::size_t>(BATCH, end - first));
    };
    // The batch going in, and the next one, read ahead meanwhile.
    std::array<Ahead, 2> aheads;
    Ahead* ahead = &aheads[0];
    Ahead* following = &aheads[1];
    ahead->batch = batch_from(0);
    while (read_ahead(*ahead, 0)) {
    }
    std::uint64_t destroyed = 0;
    Index done = 0;
    while (done < end) {
        if (done >= LEAST_JUDGED && destroyed > MOST_DESTROYED * done) break;
        const std::span<const Placement> batch = ahead->batch;
        const Index next = done + static_cast<Index>(batch.size());
        *following = {};
        following->batch = batch_from(next);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i % PACE == 0) read_ahead(*following, done + static_cast<Index>(i));
            // Without a start, or with one that an earlier point destroyed, the walk starts from the
            // neighbour's face.
            const auto [vertex, neighbour] = batch[i];
            const auto [face, birth] = ahead->starts[i];
            const bool kept = face != NO_INDEX && faces_[face].alive && faces_[face].birth == birth;
            const Index start = kept ? face : vertices_[neighbour].face;
            dig_cavity(vertex, walk_to(vertex, start));
            destroyed += cavity_.size();
            fill_cavity(vertex);
        }
        while (read_ahead(*following, next)) {
        }
        std::swap(ahead, following);
        done = next;
    }
    return done;
}

/// The rest, by rounds of their numbers that double in size, each round in spatial order, so that no step
/// starts far from the last one. After each round the mesh is the one that insertion in input order has at
/// that point, whatever the order inside the round; its neighbours are kept for the list.
void Triangulation::insert_in_rounds() {
    for (Index end = in_order_; end < point_count_;) {
        end = std::min(point_count_, std::max(2 * end, end + FIRST_ROUND));
        round_ends_.push_back(end);
    }
    std::vector<Index> by_round(point_count_ - in_order_);
    std::vector<Index> place(round_ends_.size() + 1, 0);
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        if (vertices_[vertex].number >= in_order_) ++place[round_of(vertex) + 1];
    }
    std::partial_sum(place.begin(), place.end(), place.begin());
    const std::vector<Index> begins = place;
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        if (vertices_[vertex].number >= in_order_) by_round[place[round_of(vertex)]++] = vertex;
    }

    std::vector<Index> order;
    for (std::size_t round = 0; round < round_ends_.size(); ++round) {
        // Samples of the round first, each twice as thick as the one before and all spread over the whole of
        // it: a later point then never meets a long bare edge of what is done, whose fan of thin faces to a
        // far corner a point beyond it would remake.
        const auto members = std::span(by_round).subspan(begins[round], begins[round + 1] - begins[round]);
        order.clear();
        for (std::size_t step = SAMPLED; step > 0; step /= 2) {
            for (std::size_t i = 0; i < members.size(); i += step) {
                if (step == SAMPLED || i % (2 * step) != 0) order.push_back(members[i]);
            }
        }
        for (const Index vertex : order) {
            const Index found = walk_to(vertex, last_made_);
            if (!circle_holds(faces_[found], vertex)) {
                // A later copy of the point stands at a corner of the face, and keeps its place.
                for (const Index corner : faces_[found].corners) {
                    if (vertices_[corner].at == vertices_[vertex].at) later_copy(vertex) = corner;
                }
                continue;
            }
            dig_cavity(vertex, found);
            fill_cavity(vertex);
        }
        // The last stage is the finished mesh, kept once its faces are listed and freed.
        if (round + 1 < round_ends_.size()) {
            keep_stage(round_ends_[round], [&](const auto& take) {
                for (const Face& face : faces_) {
                    if (face.alive) take(face.corners);
                }
            });
        }
    }
}

void Triangulation::ask_for_corners(const Face& face) const {
    for (const Index corner : face.corners) prefetch(&vertices_[corner]);
}

/// Changes nothing; takes the next stage of a read-ahead, and gives whether another follows. Only points
/// whose neighbour is numbered below `inserted` get a start; any other starts from its neighbour's face once
/// that is in. A start is a face that stood when it was found, which the insertion checks: the mesh may
/// change between the stages.
bool Triangulation::read_ahead(Ahead& ahead, Index inserted) const {
    const auto& batch = ahead.batch;
    auto& starts = ahead.starts;
    // The corners of a face less the point.
    const auto seen_from = [&](const Face& face, std::size_t point) {
        const Point p = vertices_[batch[point].rank].at;
        return std::array{corner(face, 0) - p, corner(face, 1) - p, corner(face, 2) - p};
    };
    const std::size_t stage = ahead.stage++;
    if (stage == 0) {
        // With the point, the line that holds its room for two faces, which it will write.
        for (const auto [vertex, neighbour] : batch) {
            prefetch(&vertices_[vertex]);
            prefetch(&vertices_[neighbour]);
            prefetch(&faces_[2 * vertex], Access::Write);
        }
    } else if (stage == 1) {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const Vertex& neighbour = vertices_[batch[i].neighbour];
            starts[i] = {};
            if (neighbour.number < inserted) {
                starts[i].face = neighbour.face;
                prefetch(&faces_[neighbour.face]);
                ahead.walking[ahead.walkers++] = i;
            }
        }
        ahead.moving = ahead.walking;
        ahead.still_moving = ahead.walkers;
    } else if (stage < AROUND) {
        const auto moving = std::span(ahead.moving).first(ahead.still_moving);
        if ((stage - WALK) % 2 == 0) {
            for (const std::size_t point : moving) ask_for_corners(faces_[starts[point].face]);
        } else {
            std::size_t kept = 0;
            for (const std::size_t point : moving) {
                Index& reached = starts[point].face;
                const Face& face = faces_[reached];
                const auto [a, b, c] = seen_from(face, point);
                // Across the first side that the point lies beyond, if any; chosen without a branch, which
                // would be guessed wrong and hold up the other walks.
                const unsigned beyond = unsigned{cross(a, b) < 0.0} | unsigned{cross(b, c) < 0.0} << 1 |
                                        unsigned{cross(c, a) < 0.0} << 2 | 8u;
                const auto side = static_cast<std::size_t>(std::countr_zero(beyond));
                const Index other = side < 3 ? face.beyond[side] : NO_INDEX;
                reached = other == NO_INDEX ? reached : other;
                prefetch(&faces_[reached]);
                ahead.moving[kept] = point;
                kept += other != NO_INDEX;
            }
            ahead.still_moving = kept;
            if (kept == 0) ahead.stage = AROUND;
        }
    } else if (stage == AROUND) {
        // The faces around each start, then those beyond each that the point's circle test takes in.
        for (const std::size_t point : std::span(ahead.walking).first(ahead.walkers)) {
            const Face& face = faces_[starts[point].face];
            starts[point].birth = face.birth;
            for (const Index other : face.beyond) {
                if (other == NO_INDEX) continue;
                prefetch(&faces_[other]);
                ahead.rings[0][ahead.in_ring++] = {point, other, starts[point].face};
            }
        }
    } else {
        const std::size_t round = (stage - AROUND - 1) / 2;
        const auto ring = std::span(ahead.rings[round % 2]).first(ahead.in_ring);
        if ((stage - AROUND - 1) % 2 == 0) {
            for (const auto& reached : ring) ask_for_corners(faces_[reached.face]);
        } else {
            auto& next_ring = ahead.rings[(round + 1) % 2];
            ahead.in_ring = 0;
            for (const auto [point, reached, from] : ring) {
                const Face& face = faces_[reached];
                const auto [a, b, c] = seen_from(face, point);
                if (rounded_in_circle(a, b, c) < 0.0) continue;
                for (const Index other : face.beyond) {
                    if (other == NO_INDEX || other == from || ahead.in_ring == MOST_IN_RING) continue;
                    prefetch(&faces_[other]);
                    next_ring[ahead.in_ring++] = {point, other, reached};
                }
            }
        }
        if (ahead.in_ring == 0) ahead.stage = STAGES;
    }
    return ahead.stage < STAGES;
}

/// Finds a face whose circle holds the vertex, or else the face whose closure does, which has an equal later
/// point at a corner. A face that the point lies beyond one side of is left across that side; that never
/// makes the walk loop, since the mesh is a Delaunay one. A start whose face has gone, as that of a replaced
/// copy, gives way to the latest point's.
Index Triangulation::walk_to(Index vertex, Index start) const {
    const Point p = vertices_[vertex].at;
    Index current = faces_[start].alive ? start : last_made_;
    for (Index previous = current; !circle_holds(faces_[current], vertex);) {
        const Face& face = faces_[current];
        std::size_t side = 0;
        while (side < 3 && (face.beyond[side] == previous ||
                            orientation(corner(face, side), corner(face, next(side)), p) >= 0)) {
            ++side;
        }
        if (side == 3) break;
        previous = std::exchange(current, face.beyond[side]);
    }
    return current;
}

/// Floods from `first` over the faces whose circles hold the vertex. With exact signs these are connected,
/// and the vertex sees the whole of their rim. Depth first, so that a fan is followed to its end before the
/// flood turns back.
void Triangulation::dig_cavity(Index vertex, Index first) {
    rim_.clear();
    cavity_.assign(1, first);
    faces_[first].alive = false;
    stack_.assign(1, first);
    while (!stack_.empty()) {
        const Face& face = faces_[stack_.back()];
        stack_.pop_back();
        for (std::size_t side = 0; side < 3; ++side) {
            const Index other = face.beyond[side];
            if (other != NO_INDEX && !faces_[other].alive) continue;
            if (other != NO_INDEX && circle_holds(faces_[other], vertex)) {
                faces_[other].alive = false;
                cavity_.push_back(other);
                stack_.push_back(other);
            } else {
                rim_.push_back({inserting_in_order_ ? turn_of(face, side) : 0, face.corners[side],
                                face.corners[next(side)], other});
            }
        }
    }
}

/// Older faces first, and within one by the side's place in the face as the list gives it.
std::uint64_t Triangulation::turn_of(const Face& face, std::size_t side) const {
    return 3 * std::uint64_t{face.birth} + listed_place(face.corners, side);
}

/// Into the order of age. A large cavity is mostly fans, whose sides come, as the flood found them, in a few
/// runs of rising or falling age: those are merged, not sorted afresh.
void Triangulation::sort_rim() {
    constexpr std::size_t SMALL = 8, MOST_RUNS = 8;
    if (rim_.size() <= SMALL) {
        std::ranges::sort(rim_, {}, &Rim::turn);
        return;
    }
    runs_.assign(1, 0);
    for (auto begin = rim_.begin(); begin != rim_.end() && runs_.size() <= MOST_RUNS + 1;) {
        auto end = std::ranges::is_sorted_until(begin, rim_.end(), std::ranges::less{}, &Rim::turn);
        if (end - begin == 1) {
            end = std::ranges::is_sorted_until(begin, rim_.end(), std::ranges::greater{}, &Rim::turn);
            std::reverse(begin, end);
        }
        runs_.push_back(static_cast<std::size_t>(end - rim_.begin()));
        begin = end;
    }
    if (runs_.back() != rim_.size()) {
        std::ranges::sort(rim_, {}, &Rim::turn);
        return;
    }
    while (runs_.size() > 2) {
        merged_.resize(rim_.size());
        std::size_t kept = 1;
        for (std::size_t r = 0; r + 1 < runs_.size(); r += 2) {
            const std::size_t a = runs_[r], b = runs_[r + 1], c = r + 2 < runs_.size() ? runs_[r + 2] : b;
            std::ranges::merge(rim_.begin() + a, rim_.begin() + b, rim_.begin() + b, rim_.begin() + c,
                               merged_.begin() + a, {}, &Rim::turn, &Rim::turn);
            runs_[kept++] = c;
        }
        runs_.resize(kept);
        rim_.swap(merged_);
    }
}

/// Joins the vertex to each side of the rim, in order of age while the points go in in their order. The new
/// faces take the places of the destroyed ones and, unless the vertex replaces an earlier copy inside the
/// cavity, two more.
void Triangulation::fill_cavity(Index vertex) {
    if (inserting_in_order_) sort_rim();
    if (cavity_.size() < rim_.size()) {
        cavity_.insert(cavity_.end(), {2 * vertex, 2 * vertex + 1});
    } else {
        for (const Index face : cavity_) {
            for (const Index corner : faces_[face].corners) {
                if (corner != vertex && vertices_[corner].at == vertices_[vertex].at)
                    later_copy(corner) = vertex;
            }
        }
    }
    for (std::size_t i = 0; i < rim_.size(); ++i) {
        const Rim& side = rim_[i];
        const Index made = cavity_[i];
        faces_[made] = {{side.from, side.to, vertex}, {side.outside, NO_INDEX, NO_INDEX}, ++births_, true};
        vertices_[side.from].face = made;
        if (side.outside == NO_INDEX) continue;
        Face& outside = faces_[side.outside];
        outside.beyond[outside.corners[0] == side.to ? 0 : outside.corners[1] == side.to ? 1 : 2] = made;
    }
    // Each vertex of the rim now names the face that starts there, which closes the fan.
    for (const Index made : std::span(cavity_).first(rim_.size())) {
        const Index following = vertices_[faces_[made].corners[1]].face;
        faces_[made].beyond[1] = following;
        faces_[following].beyond[2] = made;
    }
    vertices_[vertex].face = last_made_ = cavity_.front();
}

/// The births of the faces that the rounds start from: a face that a later point destroys is listed by its
/// own.
void Triangulation::keep_births() {
    for (const Face& face : faces_) {
        if (!face.alive) continue;
        Made corners = face.corners;
        std::ranges::sort(corners);
        births_then_.emplace_back(corners, face.birth);
    }
    std::ranges::sort(births_then_);
}

/// The stage of the points numbered below `size`, from every face of their mesh, which `each_face` gives to a
/// function of its corners, counter-clockwise. A point's neighbours are the corners that follow it in its
/// faces; the lists lie in the order of ranks, so that what one search reads lies near what the last one
/// read.
template <class EachFace>
void Triangulation::keep_stage(Index size, EachFace each_face) {
    Stage& stage = stages_.emplace_back();
    stage.size = size;
    // First each point's number of neighbours, then where its next one goes.
    std::vector<Index> next_place(point_count_, 0);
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

/// Groups the copies of each repeated point, if there are any.
void Triangulation::list_copies() {
    if (later_copies_.empty()) return;
    const auto kept = [&](Index vertex) {
        while (later_copies_[vertex] != NO_INDEX) vertex = later_copies_[vertex];
        return vertex;
    };
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        if (later_copies_[vertex] != NO_INDEX) copies_.emplace_back(kept(vertex), vertex);
    }
    std::ranges::sort(copies_, {}, [&](const auto& copy) { return std::pair(copy.first, age(copy.second)); });
}

/// Of the copies of the point at `vertex`, the latest of those whose age is below `limit`, or NO_INDEX.
Index Triangulation::copy_below(Index vertex, Age limit) const {
    if (copies_.empty() || vertex >= point_count_) return age(vertex) < limit ? vertex : NO_INDEX;
    Index kept = vertex;
    while (later_copies_[kept] != NO_INDEX) kept = later_copies_[kept];
    Index best = age(kept) < limit ? kept : NO_INDEX;
    for (auto copy = std::ranges::lower_bound(copies_, kept, {}, &std::pair<Index, Index>::first);
         copy != copies_.end() && copy->first == kept; ++copy) {
        if (age(copy->second) < limit && (best == NO_INDEX || age(copy->second) > age(best)))
            best = copy->second;
    }
    return best;
}

/// The face that the maker of `face` destroyed across the side facing it. It belongs to the triangulation of
/// the older points, in which it is the face on the maker's side of that side.
Triangulation::Made Triangulation::parent(const Made& face) {
    const auto [a, b, maker] = face;
    return with_maker_last({a, b, apex(a, b, maker)});
}

/// The corner opposite ab of the face on the left of ab among the points older than `maker`: the point on
/// that side whose circle through a and b holds no other. That circle holds the maker, and a point that beats
/// the best so far lies inside the best one's circle. The mesh kept after the maker's round holds every older
/// point and at most as many younger ones, and the points of a Delaunay mesh inside a circle are joined by
/// its edges: so the search floods from the maker over the younger points inside, which are few.
///
/// Beyond ab, where ab's other face had its empty circle, a better circle reaches further than a worse one
/// but never as far as any older point: a younger point found there outside may be inside the next circle, so
/// the flood starts again whenever the best changes, which is seldom.
Index Triangulation::apex(Index a, Index b, Index maker) {
    const Age threshold = age(maker);
    const Stage& stage = stages_[round_of(maker)];
    const AgedPoint from = aged(a), to = aged(b);
    Index best = NO_INDEX;
    const auto inside = [&](Index v) { return in_circle_by_age(from, to, aged(best), aged(v)) > 0; };
    // Of an older point or NO_INDEX.
    const auto beats = [&](Index v) {
        return v != NO_INDEX && v != best && v != a && v != b && (best == NO_INDEX || inside(v)) &&
               orientation(from.at, to.at, vertices_[v].at) > 0;
    };

    // Numbered below the size, so younger than it and the three corners.
    const Index start = copy_below(maker, Age{stage.size} + 3);
    // The best of the maker's older neighbours is nearly always the apex, and its circle is small.
    younger_.clear();
    if (const Index earlier = copy_below(start, threshold); beats(earlier)) best = earlier;
    for (const Index neighbour : around(stage, start)) {
        if (age(neighbour) >= threshold) younger_.push_back(neighbour);
        if (const Index older = copy_below(neighbour, threshold); beats(older)) best = older;
    }
    for (Index corner = point_count_; best == NO_INDEX && corner < point_count_ + 3; ++corner) {
        if (beats(corner)) best = corner;
    }

    if (seen_.empty()) seen_.assign(point_count_, 0);
    for (Index flooded = NO_INDEX; flooded != best;) {
        flooded = best;
        const Index search = ++searches_;
        seen_[start] = search;
        for (const Index neighbour : around(stage, start)) {
            if (neighbour < point_count_) seen_[neighbour] = search;
        }
        stack_.clear();
        for (const Index neighbour : younger_) {
            if (inside(neighbour)) stack_.push_back(neighbour);
        }
        while (!stack_.empty()) {
            const Index vertex = stack_.back();
            stack_.pop_back();
            if (const Index earlier = copy_below(vertex, threshold); beats(earlier)) best = earlier;
            for (const Index neighbour : around(stage, vertex)) {
                if (neighbour == a || neighbour == b) continue;
                if (neighbour < point_count_) {
                    if (seen_[neighbour] == search) continue;
                    seen_[neighbour] = search;
                }
                if (age(neighbour) < threshold) {
                    if (beats(neighbour)) best = neighbour;
                } else if (inside(neighbour)) {
                    stack_.push_back(neighbour);
                }
            }
        }
    }
    return best;
}

/// Of side ab in a face whose maker is its last corner: its place in the face's listed triple.
std::size_t Triangulation::place_of(Index a, Index b, const Made& in) const {
    std::size_t side = 0;
    while (!((in[side] == a && in[next(side)] == b) || (in[side] == b && in[next(side)] == a))) ++side;
    return listed_place(in, side);
}

/// The parents that ties ask for are asked for again and again: an old face is an ancestor of many.
Triangulation::Made Triangulation::remembered_parent(const Made& face) {
    const auto slot_of = [&](const Made& key) {
        const std::uint64_t whole = (std::uint64_t{key[0]} << 42) ^ (std::uint64_t{key[1]} << 21) ^ key[2];
        return static_cast<std::size_t>(mixed(whole)) & (remembered_.size() - 1);
    };
    if (4 * (remembered_count_ + 1) > 3 * remembered_.size()) {
        std::vector<Remembered> old(std::max<std::size_t>(1024, 2 * remembered_.size()));
        old.swap(remembered_);
        for (const Remembered& entry : old) {
            if (entry.face[0] == NO_INDEX) continue;
            std::size_t slot = slot_of(entry.face);
            while (remembered_[slot].face[0] != NO_INDEX) slot = (slot + 1) & (remembered_.size() - 1);
            remembered_[slot] = entry;
        }
    }
    std::size_t slot = slot_of(face);
    for (; remembered_[slot].face[0] != NO_INDEX; slot = (slot + 1) & (remembered_.size() - 1)) {
        if (remembered_[slot].face == face) return remembered_[slot].parent;
    }
    ++remembered_count_;
    remembered_[slot] = {face, parent(face)};
    return remembered_[slot].parent;
}

/// Of a face that the mesh had when the rounds began.
std::uint64_t Triangulation::birth_of(const Made& face) const {
    Made corners = face;
    std::ranges::sort(corners);
    return std::ranges::lower_bound(births_then_, corners, {}, &std::pair<Made, std::uint64_t>::first)
        ->second;
}

/// Of two faces, which came first.
bool Triangulation::older(const Made& one, const Made& other) {
    const Age one_maker = age(one[2]), other_maker = age(other[2]);
    if (one_maker != other_maker) return one_maker < other_maker;
    if (made_in_order(one[2])) return birth_of(one) < birth_of(other);
    return older_by_parents(one, remembered_parent(one), other, remembered_parent(other));
}

/// Of two faces made by one point, through the faces it destroyed across them.
bool Triangulation::older_by_parents(const Made& one, const Made& one_parent, const Made& other,
                                     const Made& other_parent) {
    if (one_parent == other_parent)
        return place_of(one[0], one[1], one_parent) < place_of(other[0], other[1], other_parent);
    return older(one_parent, other_parent);
}

/// In the order of input-order insertion: by the point that made a face, then by the order of the face it
/// destroyed across the side facing that point, then by that side's place in it. Where the points went in in
/// their order, that is the order of birth, and those faces come first. The first two parts settle nearly
/// every other pair; only ties look further back.
std::vector<Triangle> Triangulation::triangles() && {
    // A face made in order goes where the births of those before it put it: each birth is marked, and the
    // marks counted a word at a time.
    constexpr std::size_t WORD = 64;
    std::vector<std::uint64_t> marks(births_ / WORD + 1, 0);
    const auto finite = [&](const Face& face) {
        return face.alive && std::ranges::max(face.corners) < point_count_;
    };
    std::size_t listed_count = 0;
    for (const Face& face : faces_) {
        if (!finite(face)) continue;
        ++listed_count;
        if (made_in_order(face.corners[2])) marks[face.birth / WORD] |= std::uint64_t{1} << face.birth % WORD;
    }
    std::vector<Index> marked_before(marks.size());
    Index made_in_order_count = 0;
    for (std::size_t word = 0; word < marks.size(); ++word) {
        marked_before[word] = made_in_order_count;
        made_in_order_count += static_cast<Index>(std::popcount(marks[word]));
    }
    const auto place_of_birth = [&](std::uint64_t birth) {
        const std::uint64_t below = marks[birth / WORD] & ((std::uint64_t{1} << birth % WORD) - 1);
        return marked_before[birth / WORD] + static_cast<Index>(std::popcount(below));
    };

    const auto listed = [&](const Made& made) {
        const Index a = vertices_[made[0]].number, b = vertices_[made[1]].number;
        return Triangle{std::min(a, b), std::max(a, b), vertices_[made[2]].number};
    };

    std::vector<Triangle> triangles;
    triangles.reserve(listed_count);
    triangles.resize(made_in_order_count);
    std::vector<Made> made_later;
    // The faces that the last stage needs beside those made later: those made in order, and those at the
    // enclosing corners.
    std::vector<Made> unlisted;
    const bool in_rounds = in_order_ < point_count_;
    for (const Face& face : faces_) {
        if (!face.alive) continue;
        if (!finite(face)) {
            if (in_rounds) unlisted.push_back(face.corners);
        } else if (made_in_order(face.corners[2])) {
            triangles[place_of_birth(face.birth)] = listed(face.corners);
            if (in_rounds) unlisted.push_back(face.corners);
        } else {
            made_later.push_back(with_maker_last(face.corners));
        }
    }
    release(marks);
    release(marked_before);
    // The parents' searches need the vertices and the kept stages, no longer the faces.
    release(faces_);
    if (in_rounds) {
        keep_stage(point_count_, [&](const auto& take) {
            for (const Made& face : made_later) take(face);
            for (const Made& face : unlisted) take(face);
        });
        release(unlisted);
    }
    list_copies();

    // The rest by the point that made them, counted out; the few faces of one point are then compared.
    std::vector<Index> first_made(std::size_t{point_count_ - in_order_} + 2, 0);
    const auto group_of = [&](const Made& face) { return vertices_[face[2]].number - in_order_; };
    for (const Made& face : made_later) ++first_made[group_of(face) + 2];
    std::partial_sum(first_made.begin(), first_made.end(), first_made.begin());
    std::vector<Index> order(made_later.size());
    for (Index i = 0; i < made_later.size(); ++i) order[first_made[group_of(made_later[i]) + 1]++] = i;
    // A face alone in its group needs no parent. The groups go in spatial order, so that each search finds
    // the last one's points still near at hand.
    std::vector<WithParent> group;
    for (Index vertex = 0; vertex < point_count_ && !made_later.empty(); ++vertex) {
        if (made_in_order(vertex)) continue;
        const Index point = vertices_[vertex].number - in_order_;
        const auto made_by =
            std::span(order).subspan(first_made[point], first_made[point + 1] - first_made[point]);
        if (made_by.size() < 2) continue;
        group.clear();
        for (const Index i : made_by) group.push_back({i, parent(made_later[i])});
        std::ranges::sort(group, [&](const WithParent& x, const WithParent& y) {
            return older_by_parents(made_later[x.listed], x.parent, made_later[y.listed], y.parent);
        });
        std::ranges::transform(group, made_by.begin(), &WithParent::listed);
    }

    release(stages_);
    release(seen_);
    release(remembered_);
    for (const Index i : order) triangles.push_back(listed(made_later[i]));
    return triangles;
}

}  // namespace

std::vector<Triangle> delaunay(std::span<const Point> points) {
    return detail::delaunay(points, static_cast<Index>(points.size()));
}

std::vector<Triangle> detail::delaunay(std::span<const Point> points, Index in_order) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points, in_order).triangles();
}

}  // namespace qorv::terrain
