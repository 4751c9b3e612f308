// The parent of a face made in the rounds: the face that its maker destroyed, found among the older points.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <utility>

#include "common/ring.hpp"
#include "terrain/model/predicates.hpp"
#include "terrain/model/triangulation.hpp"

namespace qorv::terrain::detail {

/// Groups the copies of each repeated point, if there are any, and points each copy straight at the one
/// that the mesh kept.
void Triangulation::list_copies() {
    if (later_copies_.empty()) return;
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        if (later_copies_[vertex] != NO_INDEX) copies_.emplace_back(kept_copy(vertex), vertex);
    }
    for (const auto& [kept, copy] : copies_) later_copies_[copy] = kept;
    std::ranges::sort(copies_, {}, [&](const auto& copy) { return std::pair(copy.first, age(copy.second)); });
    groups_.assign(point_count_, {0, 0});
    for (Index i = 0; i < copies_.size(); ++i) {
        auto& [begin, end] = groups_[copies_[i].first];
        if (begin == end) begin = i;
        end = i + 1;
    }
    replacing_.assign(point_count_, 0);
    for (const auto& [kept, copy] : copies_) {
        const Age earliest = std::min(age(kept), age(group_of(kept).front().second));
        replacing_[kept] = age(kept) > earliest;
        replacing_[copy] = age(copy) > earliest;
    }
}

/// Of the copies of the point at `vertex`, the latest of those whose age is below `limit`, or NO_INDEX.
Index Triangulation::copy_below(Index vertex, Age limit) const {
    if (copies_.empty() || vertex >= point_count_) return age(vertex) < limit ? vertex : NO_INDEX;
    const Index kept = kept_of(vertex);
    if (age(kept) < limit) return kept;
    // The group's copies by age; the last one below the limit.
    const auto group = group_of(kept);
    const auto below =
        std::ranges::lower_bound(group, limit, {}, [&](const auto& copy) { return age(copy.second); });
    return below != group.begin() ? std::prev(below)->second : NO_INDEX;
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
/// its edges: so the search floods from the maker over the younger points inside, which are mostly few. The
/// circles of the thin faces of a fan hold most of a round's later points: past a few, the tree takes over.
///
/// Beyond ab, where ab's other face had its empty circle, a better circle reaches further than a worse one
/// but never as far as any older point: a younger point found there outside may be inside the next circle, so
/// the flood starts again whenever the best changes, which is seldom.
Index Triangulation::apex(Index a, Index b, Index maker) {
    const MakerStage made = stage_of(maker);
    const Age threshold = made.threshold;
    const Stage& stage = made.stage;
    const Index start = made.start;
    BestApex apex(*this, a, b);
    // The tree is asked from the better of the best so far and `guess`, an apex that it found before, which
    // the point that it finds replaces.
    const auto by_tree = [&](Index& guess) {
        if (guess != NO_INDEX) apex.take(copy_below(guess, threshold));
        const Index found = apex_by_tree(a, b, threshold, apex.best());
        if (found < point_count_) guess = found;
        return found;
    };
    // Inside the bends of a line, the sides between the points just behind a maker have their apexes
    // hundreds of points back along the line, and those move little from one maker to the next, while the
    // neighbours give points a step away, whose circles are wide: the last point that the tree found for a
    // parent is the guess. Along breaklines at 0.05 m the searches of the tree for parents so improved their
    // best 2.2 times each, where they had 5.9, and took 3.5 % fewer instructions in all.
    if (best_neighbour(apex, made, threshold) && !(apex.best() < point_count_) &&
        !ends_neighbours(apex, made, a, b))
        return by_tree(line_apex_);
    for (Index corner = point_count_; apex.best() == NO_INDEX && corner < point_count_ + 3; ++corner)
        apex.take(corner);
    // The circles through an enclosing corner, which lies far off, hold nearly half the plane and with it
    // most younger points, as along a scan line on the hull: where the side or the best so far has one, the
    // tree is asked at once. The apexes that it finds follow one another, as far along the line below as
    // the corner's circles are flat, for sides to a corner from one point of the hull after another, and for
    // sides along the last line on the hull where it bends back: the last one found of each is the first
    // guess. One guess for both spoilt the first: 1 mm scan lines of 50,000 points took 12 % more. Along a
    // hull that does not bend back the second finds a corner, and its guess is dropped until it finds a
    // point.
    if (std::max({a, b, apex.best()}) >= point_count_) {
        const bool to_corner = std::max(a, b) >= point_count_;
        Index& guess = to_corner ? corner_apex_ : hull_apex_;
        const Index found = by_tree(guess);
        if (found >= point_count_ && !to_corner) guess = NO_INDEX;
        return found;
    }

    if (seen_.empty()) seen_.assign(point_count_, 0);
    for (Index flooded = NO_INDEX; flooded != apex.best();) {
        flooded = apex.best();
        const Index search = ++searches_;
        seen_[start] = search;
        for (const Index neighbour : around(stage, start)) {
            if (neighbour < point_count_) seen_[neighbour] = search;
        }
        stack_.clear();
        for (const Index neighbour : younger_) {
            if (apex.holds(neighbour)) stack_.push_back(neighbour);
        }
        for (std::size_t flooded_count = 0; !stack_.empty(); ++flooded_count) {
            if (flooded_count == MOST_FLOODED) return by_tree(line_apex_);
            const Index vertex = stack_.back();
            stack_.pop_back();
            step();
            apex.take(copy_below(vertex, threshold));
            for (const Index neighbour : around(stage, vertex)) {
                if (neighbour == a || neighbour == b) continue;
                if (neighbour < point_count_) {
                    if (seen_[neighbour] == search) continue;
                    seen_[neighbour] = search;
                }
                if (age(neighbour) < threshold) {
                    apex.take(neighbour);
                } else if (apex.holds(neighbour)) {
                    stack_.push_back(neighbour);
                }
            }
        }
    }
    return apex.best();
}

/// Where none of the maker's neighbours lies beyond the side, those of its ends may: between two lines of
/// close points written to the millimetre, most points of one are set back from their neighbours by the
/// rounding and join none of the other line, whose points beyond a side from it are its other end's
/// neighbours along that line. Whether the flood may go on from the best of them: a circle whose radius
/// passes twice the side, as that of three points of a grid's row, holds younger points by the row, and the
/// tree takes it at once (a grid with 0.1 mm of noise whose missing points were written as 0 0 flooded 1,837
/// such circles, 1,256 of them past the flood's bound). A trial that judges the rounds keeps to the searches
/// that its allowance was set by.
bool Triangulation::ends_neighbours(BestApex& apex, const MakerStage& made, Index a, Index b) {
    if (std::max(a, b) >= point_count_ || (trial_ && !gives_births_)) return true;
    for (const Index end : {a, b}) {
        for (const Index neighbour : around(made.stage, standing_in(made.stage, end))) {
            if (neighbour < point_count_) apex.take(copy_below(neighbour, made.threshold));
        }
    }
    const Index best = apex.best();
    if (best >= point_count_) return true;
    // The radius, |ab| |ag| |bg| over twice the cross product, at most twice |ab|; in floating point, since
    // either way gives the apex.
    const Point at_a = vertices_[a].at, at_b = vertices_[b].at, at_best = vertices_[best].at;
    return distance(at_a, at_best) * distance(at_b, at_best) <=
           4.0 * std::abs(cross(at_b - at_a, at_best - at_a));
}

/// The mesh kept after the maker's round, the copy of the maker that stands in it, and the maker's age.
Triangulation::MakerStage Triangulation::stage_of(Index maker) const {
    const Stage& stage = stages_[round_of(maker)];
    return {stage, standing_in(stage, maker), age(maker)};
}

/// Of the copies of a point that a stage holds, the one that stands in its mesh: the latest numbered below
/// its size, so younger than it and the three corners.
Index Triangulation::standing_in(const Stage& stage, Index vertex) const {
    return copy_below(vertex, Age{stage.size} + 3);
}

/// Of the maker's neighbours in the mesh kept after its round and its own earlier copies, as the mesh of the
/// points older than the maker holds them, those older than `below` go to the search for the apex of its
/// side: with the maker's age, the best is nearly always the apex, whose circle is small. Its younger
/// neighbours are left in `younger_`. A maker with more than `MOST_NEIGHBOURS` gives none, and its sides go
/// to the tree. Whether it gave them.
bool Triangulation::best_neighbour(BestApex& apex, const MakerStage& made, Age below) {
    younger_.clear();
    if (around(made.stage, made.start).size() > MOST_NEIGHBOURS) return false;
    const auto take = [&](Index older) {
        if (older != NO_INDEX && age(older) < below) apex.take(older);
    };
    take(copy_below(made.start, made.threshold));
    for (const Index neighbour : around(made.stage, made.start)) {
        if (age(neighbour) >= made.threshold) younger_.push_back(neighbour);
        take(copy_below(neighbour, made.threshold));
    }
    return true;
}

namespace {

/// Of places, the axis along which they spread far wider than along the other, as some of them taken evenly
/// show, or else `in_turn`. A node as long as a stretch of a scan line, or a site of a few long lines, is
/// halved along its length: halved across, it would part its points by their noise alone, and each half's
/// box would stay as long as the node's.
template <class Keyed>
std::size_t halved_across(std::span<const Keyed> keyed, std::size_t in_turn) {
    constexpr std::size_t TAKEN = 32;
    constexpr float FAR_WIDER = 32.0F;
    std::array<float, 2> low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    const std::size_t count = std::min(TAKEN, keyed.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Keyed& place = keyed[i * keyed.size() / count];
        for (const std::size_t axis : {0, 1}) {
            low[axis] = std::min(low[axis], place.at[axis]);
            high[axis] = std::max(high[axis], place.at[axis]);
        }
    }
    const float width = high[0] - low[0], height = high[1] - low[1];
    return width > FAR_WIDER * height ? 0 : height > FAR_WIDER * width ? 1 : in_turn;
}

}  // namespace

/// The frame of the tree: turned where the points follow lines at an angle to the axes. The boxes of a line
/// at an angle hold its points corner to corner, and the thin circles along it cross box after box. Those
/// lines are seen in pairs of points one after the other, taken evenly, of those a few spacings apart: they
/// run one way, at an angle that their spread of directions tells and at which a line across the site drifts
/// off the nearest axis by more than a quarter of a spacing. A grid along the axes keeps the points' own
/// places, in which a box's corner on a row's line is exact, and so does a road, whose sections turn with its
/// curve.
Triangulation::Frame Triangulation::lines_frame(std::span<const Point> points) const {
    constexpr Index PAIRS = 4096;
    constexpr double SPACINGS = 4.0, AGREEING = 0.99;
    std::vector<std::pair<Point, Point>> pairs;
    const Index stride = std::max<Index>(1, (point_count_ - in_order_) / PAIRS);
    for (Index number = in_order_; number + 1 < point_count_; number += stride)
        pairs.emplace_back(points[number], points[number + 1]);
    Frame frame;
    std::vector<double> lengths;
    for (const auto& [p, q] : pairs) lengths.push_back(distance(p, q));
    if (lengths.empty()) return frame;
    const auto median = lengths.begin() + lengths.size() / 2;
    std::ranges::nth_element(lengths, median);
    const double spacing = *median;
    // Of each pair, the direction doubled, so that a pair and its reverse agree.
    double along = 0.0, across = 0.0;
    std::size_t kept = 0;
    Box site = NOTHING;
    for (const auto& [p, q] : pairs) {
        const Point step = q - p;
        const double squared = dot(step, step);
        if (!(squared > 0.0 && squared <= SPACINGS * SPACINGS * spacing * spacing)) continue;
        along += (step.x * step.x - step.y * step.y) / squared;
        across += 2.0 * step.x * step.y / squared;
        ++kept;
        site.include(p);
        site.include(q);
    }
    if (kept == 0) return frame;
    const auto count = static_cast<double>(kept);
    const double agreement = std::hypot(along, across) / count;
    if (!(agreement > AGREEING)) return frame;
    double angle = std::atan2(across, along) / 2.0;
    constexpr double QUARTER = std::numbers::pi / 2.0;
    if (angle > QUARTER / 2.0) angle -= QUARTER;
    if (angle < -QUARTER / 2.0) angle += QUARTER;
    const double uncertain = std::sqrt(2.0 * (1.0 - agreement) / count) / 2.0;
    const double drifting = spacing / 4.0 / std::hypot(site.width(), site.height());
    if (!(std::abs(angle) > std::max(3.0 * uncertain, drifting))) return frame;
    // Turning takes a few roundings of each place's distance from `about`, the enclosing corners' too.
    const Point about = site.centre();
    const auto furthest = [&](std::span<const Vertex> vertices) {
        double most = 0.0;
        for (const Vertex& vertex : vertices) {
            const Point from = vertex.at - about;
            most = std::max(most, std::abs(from.x) + std::abs(from.y));
        }
        return most;
    };
    const std::span<const Vertex> all(vertices_);
    const double of_points = furthest(all.first(point_count_)),
                 of_corners = furthest(all.subspan(point_count_));
    return {true,
            about,
            std::cos(angle),
            std::sin(angle),
            0x1p-49 * std::max(of_points, of_corners),
            0x1p-49 * of_points};
}

/// The tree over the vertices, planted the first time a search asks for it. Of a group of copies it holds the
/// earliest alone, which stands for them all: a point file whose missing points were written as 0 0 holds
/// them by the thousand, and a search would otherwise test each of them. Its boxes start empty and take the
/// points in the order of their numbers, as far as the searches ask.
///
/// It is planted a level at a time, each node's points halved by the level's key. The keys lie beside the
/// vertices, so that the halving reads no vertex: at a million points, reading them in the order that the
/// halving leaves them cost more than the halving. The places are rounded to floats, about the corner of the
/// points' box, which only sets where a node is halved: its box holds its points as they are.
void Triangulation::plant_tree() {
    struct Keyed {
        std::array<float, 2> at;
        Index number, vertex;
    };
    LargeArray<Keyed> keyed;
    keyed.reserve(point_count_);
    Point corner = frame_.of(vertices_[0].at);
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        const Point at = frame_.of(vertices_[vertex].at);
        corner.x = std::min(corner.x, at.x);
        corner.y = std::min(corner.y, at.y);
    }
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        if (replaces_copy(vertex)) continue;
        const Point at = frame_.of(vertices_[vertex].at);
        keyed.push_back({{static_cast<float>(at.x - corner.x), static_cast<float>(at.y - corner.y)},
                         vertices_[vertex].number,
                         vertex});
    }
    const Index count = static_cast<Index>(keyed.size());
    const Index leaves = std::bit_ceil((count + RUN - 1) / RUN);
    least_.assign(2 * std::size_t{leaves}, NO_INDEX);
    boxes_.reset(2 * std::size_t{leaves});
    leaf_of_.assign(point_count_, NO_INDEX);
    // The nodes of a level, left to right, each from where the one before ends.
    std::vector<Index> ends{count}, next_ends;
    for (Index first = 1; first < leaves; first *= 2) {
        const int turn = std::countr_zero(first) % 3;
        const bool by_number = turn == 2;
        next_ends.clear();
        Index begin = 0;
        for (const Index end : ends) {
            const Index middle = begin + (end - begin) / 2;
            const auto from = keyed.begin() + begin, half = keyed.begin() + middle, to = keyed.begin() + end;
            if (by_number) {
                std::nth_element(from, half, to,
                                 [](const Keyed& u, const Keyed& v) { return u.number < v.number; });
            } else {
                const std::size_t across =
                    halved_across(std::span<const Keyed>(from, to), static_cast<std::size_t>(turn));
                std::nth_element(from, half, to, [across](const Keyed& u, const Keyed& v) {
                    return u.at[across] < v.at[across];
                });
            }
            next_ends.insert(next_ends.end(), {middle, end});
            begin = end;
        }
        ends.swap(next_ends);
    }
    tree_order_.resize(count);
    leaf_ends_.assign(ends.begin(), ends.end());
    Index begin = 0;
    for (Index leaf = 0; leaf < ends.size(); ++leaf) {
        Index& least = least_[leaves + leaf];
        for (Index i = begin; i < ends[leaf]; ++i) {
            tree_order_[i] = {keyed[i].vertex, keyed[i].number};
            least = std::min(least, keyed[i].number);
            leaf_of_[keyed[i].vertex] = leaves + leaf;
        }
        begin = ends[leaf];
    }
    for (std::size_t node = leaves; node-- > 1;)
        least_[node] = std::min(least_[2 * node], least_[2 * node + 1]);
    tree_corner_ = corner;
    // A trial that judges the rounds weighs the steps of searches by boxes alone, as its allowance was set
    // by: with capsules, a trial of a road 81 points across kept the rounds, whose listing of all the points
    // then gave up, and the order began again.
    if (!trial_ || gives_births_) plant_capsules();
}

void Triangulation::release_tree() {
    release(least_);
    release(capsules_);
    release(with_capsule_);
    boxes_.release();
    release(tree_order_);
    release(leaf_ends_);
    release(leaf_of_);
}

namespace {

/// How far the places taken lie from a stretch at most, or a little further for the rounding.
class FurthestFrom {
public:
    FurthestFrom(Point from, Point to)
        : from_(from),
          to_(to),
          size_(std::abs(from.x) + std::abs(from.y) + std::abs(to.x) + std::abs(to.y)) {}
    void take(Point p) {
        const Point apart = p - nearest_on_segment(p, from_, to_);
        squared_ = std::max(squared_, dot(apart, apart));
        size_ = std::max(size_, std::abs(p.x) + std::abs(p.y));
    }
    double reach() const {
        const double found = std::sqrt(squared_);
        return found + 0x1p-40 * (found + size_);
    }

private:
    Point from_, to_;
    double size_, squared_ = 0.0;
};

}  // namespace

/// Whether a circle, its centre about the tree's corner, leaves every point of the capsule outside.
bool Triangulation::outside_capsule(const Capsule& capsule, Point centre, double radius) {
    const Point off = centre - capsule.from;
    const double t = std::clamp(dot(off, capsule.along) * capsule.inverse, 0.0, 1.0);
    const Point apart = off - t * capsule.along;
    const double reach = radius + capsule.reach;
    return dot(apart, apart) > reach * reach;
}

/// The capsules of the leaves from their points, each the stretch between its two points furthest apart
/// along the axis of its widest spread; and of each node above, the stretch between the furthest apart of its
/// children's ends, reaching as far as their stretches and reaches do. A capsule not clearly thinner than
/// its node's box is left out: along the rows of a grid the boxes are as thin, and the test would only cost.
void Triangulation::plant_capsules() {
    const std::size_t leaves = least_.size() / 2;
    struct Planted {
        Point from, to;
        double reach = -1.0;
        Box box = NOTHING;
    };
    const auto take_ends = [](std::span<const Point> places, const Box& box) {
        const bool across_x = box.width() >= box.height();
        const auto [low, high] =
            std::ranges::minmax_element(places, {}, [&](Point p) { return across_x ? p.x : p.y; });
        return std::pair{*low, *high};
    };
    const auto thin = [](const Planted& one) {
        return one.reach >= 0.0 && 4.0 * one.reach < std::min(one.box.width(), one.box.height());
    };
    std::vector<Point> places;
    const auto leaf_capsule = [&](std::size_t leaf) {
        places.clear();
        Box box = NOTHING;
        for (Index i = leaf == 0 ? 0 : leaf_ends_[leaf - 1]; i < leaf_ends_[leaf]; ++i) {
            places.push_back(frame_.of(vertices_[tree_order_[i].vertex].at) - tree_corner_);
            box.include(places.back());
        }
        if (places.empty()) return Planted{};
        const auto [from, to] = take_ends(places, box);
        FurthestFrom furthest(from, to);
        for (const Point p : places) furthest.take(p);
        return Planted{from, to, furthest.reach(), box};
    };
    // Where few leaves taken evenly are thin, as along a grid's straight rows, no node has a capsule: each
    // node that a search opens would otherwise ask whether it has one.
    constexpr std::size_t SAMPLED = 16;
    capsules_.clear();
    with_capsule_.clear();
    std::size_t sampled = 0, thin_ones = 0;
    for (std::size_t leaf = 0; leaf < leaf_ends_.size(); leaf += SAMPLED) {
        ++sampled;
        if (thin(leaf_capsule(leaf))) ++thin_ones;
    }
    if (4 * thin_ones < sampled) return;
    std::vector<Planted> planted(least_.size());
    for (std::size_t leaf = 0; leaf < leaf_ends_.size(); ++leaf) planted[leaves + leaf] = leaf_capsule(leaf);
    for (std::size_t node = leaves; node-- > 1;) {
        const Planted& left = planted[2 * node];
        const Planted& right = planted[2 * node + 1];
        if (left.reach < 0.0 || right.reach < 0.0) {
            planted[node] = left.reach < 0.0 ? right : left;
            continue;
        }
        Box box = left.box;
        box.include(right.box);
        const std::array<Point, 4> ends{left.from, left.to, right.from, right.to};
        const auto [from, to] = take_ends(ends, box);
        double reach = 0.0;
        for (const Planted* child : {&left, &right}) {
            FurthestFrom furthest(from, to);
            furthest.take(child->from);
            furthest.take(child->to);
            reach = std::max(reach, child->reach + furthest.reach());
        }
        planted[node] = {from, to, reach, box};
    }
    tree_extent_ = planted[1].reach < 0.0 ? 0.0 : std::max(planted[1].box.width(), planted[1].box.height());
    capsules_.assign(least_.size(), Capsule{});
    with_capsule_.assign(least_.size() / 64 + 1, 0);
    for (std::size_t node = 1; node < planted.size(); ++node) {
        const Planted& one = planted[node];
        if (!thin(one)) continue;
        const Point along = one.to - one.from;
        const double squared = dot(along, along);
        capsules_[node] = {one.from, along, squared > 0.0 ? 1.0 / squared : 0.0, one.reach};
        with_capsule_[node / 64] |= std::uint64_t{1} << node % 64;
    }
}

/// The boxes over the points numbered below `number`, or over a few more: a node holding a point older than a
/// search's threshold has a box that holds it.
const LargeArray<Box>& Triangulation::boxes_below(Index number, bool for_run) {
    const auto place = [&](Index below, Point& at, Index& leaf) {
        const Index vertex = by_number_[below];
        leaf = leaf_of_[vertex];
        // A copy that the tree leaves out stands where the earliest one does.
        if (leaf == NO_INDEX) return false;
        at = frame_.of(vertices_[vertex].at);
        return true;
    };
    const auto leaf_box = [&](Index leaf, Index level) {
        Box box = NOTHING;
        const Index first = leaf - static_cast<Index>(leaf_ends_.size());
        for (Index i = first == 0 ? 0 : leaf_ends_[first - 1]; i < leaf_ends_[first]; ++i) {
            if (tree_order_[i].number < level) box.include(frame_.of(vertices_[tree_order_[i].vertex].at));
        }
        return box;
    };
    return boxes_.below(number, for_run, place, leaf_box);
}

/// Whether the face that the last search of the tree found, whose corner beyond ab is `found`, is also
/// the face beyond it in the mesh of the points older than `threshold`. The two meshes differ by the points
/// numbered between the two thresholds, and by the copies that those replace: where the thresholds are a few
/// numbers apart, as those of two walks that end one or two points apart along a row, and none of those
/// points lies beyond the side inside the face's circle, the face stands in both. Along the rows of a grid
/// with 0.1 mm of noise, such a face is thin, its circle a sliver along the row below, and a search of the
/// tree takes some hundred steps to rule out the row's points in it.
bool Triangulation::holds_below(Index a, Index b, Index found, Age threshold) {
    constexpr Age FEW_APART = 16;
    const Age last = last_found_.threshold;
    if (threshold == last) return true;
    const Age low = std::min(threshold, last), high = std::max(threshold, last);
    if (high - low > FEW_APART || low <= 3 || copy_below(found, threshold) != found) return false;
    BestApex apex(*this, a, b);
    apex.take(found);
    for (Age age = low; age < high; ++age) {
        if (apex.take(copy_below(by_number_[age - 3], threshold))) return false;
    }
    return true;
}

/// As `apex`, from the best point found so far, by a search of the tree that skips every node whose points
/// are all younger, all on the wrong side of ab or all outside the best one's circle. Those two tests are
/// taken in floating point with margins far wider than their rounding, and only where the rounding has a
/// bound; a node that they do not rule out is searched, and the exact signs decide. Its cost follows the part
/// of the circle's edge where older points lie, however many younger ones the circle holds.
///
/// Both tests take the points about an end of ab that is a point, not an enclosing corner. A point far off,
/// as one written as 0 0 among national grid coordinates, sets those corners further off still, and the
/// rounding of a circle measured from one of them would be kilometres.
Index Triangulation::apex_by_tree(Index a, Index b, Age threshold, Index guess, bool for_run) {
    // Both faces of a comparison often go back to one face of the older points, which the first search
    // found: along a noisy row, the thin face of three of its points, over whose two sides the next row
    // went on.
    if (const std::size_t side = side_from(last_found_.face, a, b); side < 3) {
        if (const Index found = last_found_.face[previous(side)]; holds_below(a, b, found, threshold)) {
            last_found_.threshold = threshold;
            return found;
        }
    }
    if (least_.empty()) plant_tree();
    return with_capsule_.empty() ? searched_tree<false>(a, b, threshold, guess, for_run)
                                 : searched_tree<true>(a, b, threshold, guess, for_run);
}

/// The search of the tree itself, which tests the nodes' capsules where the tree has them.
template <bool WITH_CAPSULES>
Index Triangulation::searched_tree(Index a, Index b, Age threshold, Index guess, bool for_run) {
    const AgedPoint from = aged(a), to = aged(b);
    const bool about_a = a < point_count_;
    // The boxes' frame.
    const Point a_place = frame_.of(from.at), b_place = frame_.of(to.at);
    const Point origin = about_a ? a_place : b_place, side = b_place - a_place;
    // How far the places in the frame may be off by its turning: those of the tree's points, or with an
    // enclosing corner among the side's ends, those of the corners.
    const bool side_to_corner = std::max(a, b) >= point_count_;
    const double side_error = side_to_corner ? frame_.error : frame_.points_error;
    // A few roundings of 2^-53 each, taken 512 times over: wide as the margins are, a box whose points are as
    // close to the circle as a fan's thin faces put them is still ruled out.
    constexpr double ROUNDING = 0x1p-44, FLOOR = 1e-300;
    // The best one's circle about the origin: its centre and radius, and how far those may be off. None while
    // there is no best, or where the rounding may not be bounded.
    //
    // The circle is found from the points' own places, about the origin's, and its centre then turned into
    // the frame. Its centre is the quotient of two sums of products over twice the cross product of the other
    // two points: each of its numbers is off by a few roundings of the sizes of its terms, |one|^2 |other|
    // and |other|^2 |one|, over `twice`, and by its own size times the share that `twice` may be off,
    // `bound / twice`. The first part is what a circle through two points close together needs, whose sums
    // nearly cancel where the cross product does not. Neither part grows with an enclosing corner's distance
    // as the product of that distance and the share would: along the hull, with a corner among the three
    // points, the boxes beside the circle's edge are ruled out to well within a micrometre of it.
    //
    // In a turned frame, the places of the origin and of the tree's points are each off by up to their
    // error, lengths by as much as the cosine and sine are off, and the centre by the rounding of its turn.
    // A circle found from places that turning moved would move with them by far more where it is thin.
    // Along 10,000-point scan lines with 0.1 mm and 1 mm of noise at 30 degrees, whose circles through a side
    // and a point further along the line hug the line, the margin that the places' error added to
    // the radius so was 0.8 mm at the median, 4 cm for one circle in ten and up to 5.8 m, and the searches
    // along the 0.1 mm lines took 69 % more steps than along the same lines on the axes; now 1 % more.
    const Point origin_at = about_a ? from.at : to.at;
    const double origin_error = (about_a ? a : b) >= point_count_ ? frame_.error : frame_.points_error;
    Point centre{};
    double radius = INFINITY;
    BestApex apex(*this, a, b);
    const auto take_circle = [&] {
        radius = INFINITY;
        const Index best = apex.best();
        if (best == NO_INDEX) return;
        // The circle's other two points, counter-clockwise from the origin.
        const Point best_at = vertices_[best].at;
        const Point one = (about_a ? to.at : best_at) - origin_at;
        const Point other = (about_a ? best_at : from.at) - origin_at;
        const double spread =
            std::max({std::abs(one.x), std::abs(one.y), std::abs(other.x), std::abs(other.y)});
        if (!(spread > 1e-60 && spread < 1e60)) return;
        const double twice = 2.0 * cross(one, other);
        const double bound = 2.0 * (std::abs(one.x * other.y) + std::abs(one.y * other.x));
        if (!(twice > 1e-6 * bound)) return;
        const Point own = circle_centre(one, other);
        const double found = std::sqrt(dot(own, own));
        const double one_size = std::abs(one.x) + std::abs(one.y);
        const double other_size = std::abs(other.x) + std::abs(other.y);
        const double terms = dot(one, one) * other_size + dot(other, other) * one_size;
        const double turning = frame_.turned ? 0x1p-50 * (found + std::abs(own.x) + std::abs(own.y)) +
                                                   2.0 * (origin_error + frame_.points_error)
                                             : 0.0;
        const double off = ROUNDING * ((terms + found * bound) / twice + found) + turning + FLOOR;
        centre = frame_.turn(own);
        if (std::isfinite(found) && std::isfinite(off)) radius = found + off;
    };
    apex.take(guess);
    // The enclosing corners are not in the tree, and the points' ages follow theirs.
    for (Index corner = point_count_; corner < point_count_ + 3; ++corner) apex.take(corner);
    if (threshold <= 3) return apex.best();
    take_circle();
    // Only the points older than the threshold count: the boxes hold those, and perhaps a few more. A search
    // for the face before a run asks of points further back than the others, in boxes of its own.
    const LargeArray<Box>& boxes =
        boxes_below(static_cast<Index>(std::min<Age>(threshold - 3, point_count_)), for_run);
    // Whether no point of the box can lie left of ab, or inside the circle. A bound on the rounding of the
    // turn of a place, and of the frame's, by its distance from the origin across and along.
    const double drift = 4.0 * side_error;
    const Point off_across{ROUNDING * std::abs(side.y) + drift, ROUNDING * std::abs(side.x) + drift};
    const double off_anyway =
        drift * (std::abs(side.x) + std::abs(side.y)) + 16.0 * side_error * side_error + FLOOR;
    // The rounding is bounded by the distance of the root's corners from the origin, which no node's box
    // exceeds: reckoned box by box, the bounds cost more than the few nodes that the wider margins leave
    // open.
    const Point furthest = [&] {
        const Point low = boxes[1].min - origin, high = boxes[1].max - origin;
        return Point{std::max(std::abs(low.x), std::abs(high.x)),
                     std::max(std::abs(low.y), std::abs(high.y))};
    }();
    const double bound = off_across.x * furthest.x + off_across.y * furthest.y + off_anyway;
    const double spread = ROUNDING * std::max(furthest.x, furthest.y);
    // Whether no place from `low` to `high`, about the origin, can lie inside the best one's circle.
    const auto outside_circle = [&](Point low, Point high) {
        const double dx = std::max(std::max(low.x - centre.x, 0.0), centre.x - high.x);
        const double dy = std::max(std::max(low.y - centre.y, 0.0), centre.y - high.y);
        const double reach = radius + spread;
        return dx * dx + dy * dy > reach * reach;
    };
    const auto ruled_out = [&](const Box& box) {
        // The corner furthest to the left.
        const Point leftmost{side.y > 0.0 ? box.min.x : box.max.x, side.x > 0.0 ? box.max.y : box.min.y};
        const double turn = cross(side, leftmost - origin);
        if (turn < -bound && bound < INFINITY) return true;
        // Too near to tell, as along the row of a grid that ab lies on: the box's own corner is exact, and
        // where it is not left of ab, no point of the box is. A corner in a turned frame is no point.
        if (!(turn > bound) && !frame_.turned && orientation(from.at, to.at, leftmost) <= 0) return true;
        return radius != INFINITY && outside_circle(box.min - origin, box.max - origin);
    };
    // Whether every point of the node's capsule lies clearly outside the best one's circle: its centre,
    // about the tree's corner, further from the stretch than the radius and the reach, with room for the
    // rounding of places some kilometres off, of the centre's distance and of the nearest point found.
    const Point origin_from_corner = origin - tree_corner_;
    const double corner_size =
        std::abs(origin.x) + std::abs(origin.y) + std::abs(tree_corner_.x) + std::abs(tree_corner_.y);
    Point centre_here{};
    double capsule_slack = 0.0;
    const auto capsules_follow = [&] {
        if constexpr (!WITH_CAPSULES) return;
        centre_here = centre + origin_from_corner;
        capsule_slack = 0x1p-36 * (corner_size + tree_extent_ + std::abs(centre_here.x) +
                                   std::abs(centre_here.y) + radius) +
                        spread;
    };
    const auto clear_of_circle = [&](Index node) {
        return WITH_CAPSULES && radius != INFINITY && has_capsule(node) &&
               outside_capsule(capsules_[node], centre_here, radius + capsule_slack);
    };
    capsules_follow();
    const std::size_t leaves = least_.size() / 2;
    // Of the circles through ab, how far beyond it lies the centre of the first to reach into a box: an
    // estimate from the box's point nearest the side's middle and its corner furthest beyond the side, which
    // searches first the child likelier to hold the apex. Along a scan line the line's own points lie
    // nearest, beyond a side of it by their noise alone, and their circles are wide.
    const Point middle = midpoint(a_place, b_place), across{-side.y, side.x};
    const double half_squared = dot(side, side) / 4.0;
    const auto reaching_centre = [&](const Box& box) {
        const Point low = box.min - middle, high = box.max - middle;
        const double dx = std::max({low.x, 0.0, -high.x}), dy = std::max({low.y, 0.0, -high.y});
        const double beyond =
            std::max(across.x * low.x, across.x * high.x) + std::max(across.y * low.y, across.y * high.y);
        return beyond > 0.0 ? (dx * dx + dy * dy - half_squared) / beyond : double{INFINITY};
    };
    // Whether a node may hold a better apex: a point older than the threshold, in a box that is not ruled
    // out.
    const auto open = [&](Index node) {
        step();
        const Index least = least_[node];
        return least != NO_INDEX && Age{least} + 3 < threshold && !ruled_out(boxes[node]) &&
               !clear_of_circle(node);
    };
    // A node opened before the best changed is tried again against the new circle.
    std::uint32_t circles = 0;
    const auto children = [&](const Visit& parent) {
        const Index half = parent.begin + (parent.end - parent.begin) / 2;
        return std::pair<Visit, Visit>{{2 * parent.node, parent.begin, half, circles},
                                       {2 * parent.node + 1, half, parent.end, circles}};
    };
    // The search starts at the leaf of an end of ab and climbs, taking at each level the other child's
    // subtree: the apex lies near ab, and a level then costs one test, where a search from the root takes
    // two. Those subtrees go on the stack from the root down, so that the nearest comes off first.
    visits_.clear();
    const Index start = about_a ? a : b;
    const Index start_leaf = start < point_count_ ? leaf_of_[start] : NO_INDEX;
    Visit path{1, 0, static_cast<Index>(tree_order_.size()), circles};
    if (start_leaf != NO_INDEX) {
        for (int level = std::bit_width(start_leaf) - 2; level >= 0; --level) {
            const auto [left, right] = children(path);
            const bool rightwards = (start_leaf >> level & 1) != 0;
            const Visit& other = rightwards ? left : right;
            if (open(other.node)) visits_.push_back(other);
            path = rightwards ? right : left;
        }
    }
    if (open(path.node)) visits_.push_back(path);
    while (!visits_.empty()) {
        const auto [node, begin, end, circle] = visits_.back();
        visits_.pop_back();
        if (circle != circles && (ruled_out(boxes[node]) || clear_of_circle(node))) continue;
        if (node >= leaves) {
            step(end - begin);
            for (const auto [earliest, number] : std::span(tree_order_).subspan(begin, end - begin)) {
                if (Age{number} + 3 >= threshold) continue;
                // The copy that the mesh of the older points holds; without copies, the point itself, which
                // spares the inner loop a call.
                const Index v = copies_.empty() ? earliest : copy_below(earliest, threshold);
                // A point outside the best one's circle is no better, as its box would show.
                if (v != NO_INDEX && radius != INFINITY) {
                    const Point at = frame_.of(vertices_[v].at) - origin;
                    if (outside_circle(at, at)) continue;
                }
                if (apex.take(v)) {
                    take_circle();
                    capsules_follow();
                    ++circles;
                }
            }
            continue;
        }
        const auto [left, right] = children({node, begin, end});
        const bool left_open = open(left.node), right_open = open(right.node);
        if (left_open && right_open) {
            // The child that a smaller circle reaches goes first: the apex's circle rules out the most.
            const bool right_first = reaching_centre(boxes[right.node]) < reaching_centre(boxes[left.node]);
            visits_.push_back(right_first ? left : right);
            visits_.push_back(right_first ? right : left);
        } else if (left_open) {
            visits_.push_back(left);
        } else if (right_open) {
            visits_.push_back(right);
        }
    }
    last_found_ = {{a, b, apex.best()}, threshold};
    return apex.best();
}

}  // namespace qorv::terrain::detail
