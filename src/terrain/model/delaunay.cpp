#include "terrain/model/delaunay.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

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

/// Where a point may lie that is nearer to being inside every circle through `a` and `b` than `c` is: in the
/// circle through the three, on c's side of ab. Only a bound for a search, so it is wide by a margin far
/// above the rounding of its own arithmetic; the points it lets through are then tested exactly. The circle
/// is measured from `a`, in a power of two that brings it near 1, so that neither end of the doubles is
/// reached.
class Cap {
public:
    Cap(Point a, Point b, Point c) : origin_(a) {
        constexpr int FAR = 1000;
        const double largest = std::max({std::abs(0.5 * b.x - 0.5 * a.x), std::abs(0.5 * b.y - 0.5 * a.y),
                                         std::abs(0.5 * c.x - 0.5 * a.x), std::abs(0.5 * c.y - 0.5 * a.y)});
        int exponent = 0;
        std::frexp(largest, &exponent);
        const int shift = -exponent - 1;  // of a difference not halved
        halved_ = shift < -FAR;
        first_ = std::ldexp(1.0, halved_ ? shift + 1 : std::min(shift, FAR));
        second_ = shift > FAR ? std::ldexp(1.0, shift - FAR) : 1.0;

        side_ = scaled(b);
        side_slack_ = MARGIN * (std::abs(side_.x) + std::abs(side_.y));
        const Point to_c = scaled(c);
        const double bb = dot(side_, side_), cc = dot(to_c, to_c);
        // A side far shorter than the cap is wide has lost its direction to the rounding, and its products
        // would fall below the doubles: then the cap bounds nothing.
        constexpr double LEAST_SQUARE = 0x1p-600;
        if (!(bb >= LEAST_SQUARE)) {
            side_ = {0.0, 0.0};
            side_slack_ = 0.0;
            return;
        }
        const double turn = cross(side_, to_c), lengths = std::sqrt(bb) * std::sqrt(cc);
        // Past this the three are nearly on one line, the centre is ill placed, and only the side bounds; so
        // too where c is the point far nearer to a than b is.
        constexpr double LEAST_SINE = 1e-6;
        round_ = cc >= LEAST_SQUARE && std::abs(turn) > LEAST_SINE * lengths;
        if (!round_) return;
        centre_ = Point{to_c.y * bb - side_.y * cc, side_.x * cc - to_c.x * bb} / (2.0 * turn);
        const double radius = std::sqrt(dot(centre_, centre_));
        const double margin = MARGIN * (lengths / std::abs(turn)) * (radius + 2.0);
        reach_radius_ = radius + margin;
        reach_ = reach_radius_ * reach_radius_;
        // The cap's own box: of a, b and those of the circle's four extremes that lie on c's side.
        extent_ = {{0.0, 0.0}, {0.0, 0.0}};
        extent_.include(side_);
        for (const Point offset : {Point{reach_radius_, 0.0}, Point{-reach_radius_, 0.0},
                                   Point{0.0, reach_radius_}, Point{0.0, -reach_radius_}}) {
            if (on_side(centre_ + offset)) extent_.include(centre_ + offset);
        }
        extent_ = extent_.widened(margin);
    }

    /// Whether the whole cap lies inside the box, clear of its sides.
    bool within(const Box& box) const {
        if (!round_) return false;
        const Point low = scaled(box.min), high = scaled(box.max);
        return low.x < extent_.min.x && extent_.max.x < high.x && low.y < extent_.min.y &&
               extent_.max.y < high.y;
    }

    bool may_meet(const Box& box) const {
        const Point low = scaled(box.min), high = scaled(box.max);
        if (round_ && !Box{low, high}.overlaps(extent_)) return false;
        const bool seen =
            on_side(low) || on_side(high) || on_side({low.x, high.y}) || on_side({high.x, low.y});
        if (!seen || !round_) return seen;
        const double dx = std::max({low.x - centre_.x, centre_.x - high.x, 0.0});
        const double dy = std::max({low.y - centre_.y, centre_.y - high.y, 0.0});
        return !(dx * dx + dy * dy > reach_);
    }

private:
    static constexpr double MARGIN = 1e-9;

    double scaled(double value, double origin) const {
        return (halved_ ? 0.5 * value - 0.5 * origin : value - origin) * first_ * second_;
    }
    Point scaled(Point p) const { return {scaled(p.x, origin_.x), scaled(p.y, origin_.y)}; }

    /// Of a scaled point: whether it may lie on c's side of ab.
    bool on_side(Point p) const {
        return !(cross(side_, p) + side_slack_ * (std::abs(p.x) + std::abs(p.y) + 1.0) < 0.0);
    }

    Point origin_;
    bool halved_ = false;
    double first_ = 1.0, second_ = 1.0;  ///< the power of two, in two factors that each stay a double
    Point side_;                         ///< to b
    double side_slack_ = 0.0;
    bool round_ = false;
    Point centre_;
    double reach_radius_ = 0.0;  ///< the radius with its margin
    double reach_ = 0.0;         ///< squared
    Box extent_;
};

/// Vertices are stored by their spatial rank, and each brings the room for two faces beside those of its
/// neighbours. Built in rounds of growing size, each in spatial order, so that no step starts far from the
/// last one and no long thin faces build up at the edge of what is done.
class Triangulation {
public:
    explicit Triangulation(std::span<const Point> points);

    std::vector<Triangle> triangles() &&;

private:
    using Age = std::uint64_t;

    /// Side s runs from corners[s] to the next corner.
    struct Face {
        std::array<Index, 3> corners;  ///< counter-clockwise
        std::array<Index, 3> beyond;   ///< the face across each side
        bool alive;
    };

    struct Vertex {
        Point at;
        Index number;           ///< in the caller's list; the enclosing corners follow the points
        Index face = NO_INDEX;  ///< one that has this corner
    };

    /// A side of the cavity, which lies to its left.
    struct Rim {
        Index from, to;
        Index outside;
    };

    /// Vertices consecutive in rank, as the spatial order halved them.
    struct Group {
        Box box;
        Age oldest;
        Index first, count;
        Index second = NO_INDEX;  ///< the group of the second half; that of the first follows this one
    };

    /// A face that insertion in input order makes on the way: counter-clockwise, the latest corner, which
    /// made it, last. Its corners may be copies of a point that a later copy replaced.
    using Made = std::array<Index, 3>;

    static constexpr std::size_t next(std::size_t side) { return side == 2 ? 0 : side + 1; }

    /// The enclosing corners are the oldest.
    Age age(Index vertex) const {
        return vertex >= point_count_ ? vertex - point_count_ : Age{vertices_[vertex].number} + 3;
    }
    Index& later_copy(Index vertex) {
        if (later_copies_.empty()) later_copies_.assign(point_count_, NO_INDEX);
        return later_copies_[vertex];
    }
    AgedPoint aged(Index vertex) const { return {vertices_[vertex].at, age(vertex)}; }
    bool circle_holds(const Face& face, Index vertex) const {
        const auto [a, b, c] = face.corners;
        return in_circle_by_age(aged(a), aged(b), aged(c), aged(vertex)) > 0;
    }

    std::vector<Index> insertion_order() const;
    Index walk_to(Index vertex, Index start) const;
    void dig_cavity(Index vertex, Index first);
    void fill_cavity(Index vertex);

    /// A face of the result, with the face its maker destroyed across the side facing it where the list's
    /// order asks for it.
    struct Listed {
        Made made;
        Made parent{};
    };

    void list_neighbours(std::span<const Listed> faces);
    Index group(Index first, Index count);
    Made parent(const Made& face);
    Index apex(Index a, Index b, Index maker);
    std::size_t place_of(Index a, Index b, const Made& in) const;
    Made remembered_parent(const Made& face);
    bool older(const Made& one, const Made& other);

    Index point_count_;
    std::vector<Vertex> vertices_;  ///< the points, then the corners of the super triangle
    std::vector<Face> faces_;
    std::vector<Group> groups_;
    /// By vertex, the later copy of the point that took its place in the mesh; empty while there is none.
    std::vector<Index> later_copies_;
    struct Remembered {
        Made face{NO_INDEX, NO_INDEX, NO_INDEX};
        Made parent;
    };
    std::vector<Remembered> remembered_;  ///< open addressing, by face; at most three quarters full
    std::size_t remembered_count_ = 0;
    std::vector<Index> first_neighbour_;  ///< by vertex, where its neighbours in the mesh begin
    std::vector<Index> neighbours_;

    // Members only to keep their memory from one step to the next.
    std::vector<Index> cavity_;
    std::vector<Index> stack_;
    std::vector<Rim> rim_;
};

Triangulation::Triangulation(std::span<const Point> points)
    : point_count_(static_cast<Index>(points.size())),
      vertices_(points.size() + 3),
      faces_(2 * points.size() + 1) {
    const std::vector<Index> ranks = spatial_order(points);
    for (Index i = 0; i < point_count_; ++i) vertices_[ranks[i]] = {points[i], i};

    const Index left = point_count_, top = left + 1, right = left + 2;
    const std::array<Point, 3> enclosing = super_triangle(*bounds(points));
    for (const Index i : {left, top, right}) vertices_[i] = {enclosing[i - left], i, 0};
    faces_[0] = {{top, left, right}, {NO_INDEX, NO_INDEX, NO_INDEX}, true};

    Index start = 0;
    for (const Index vertex : insertion_order()) {
        const Index found = walk_to(vertex, start);
        if (!circle_holds(faces_[found], vertex)) {
            // A later copy of the point stands at a corner of the face, and keeps its place.
            for (const Index corner : faces_[found].corners) {
                if (vertices_[corner].at == vertices_[vertex].at) later_copy(vertex) = corner;
            }
            continue;
        }
        dig_cavity(vertex, found);
        fill_cavity(vertex);
        start = vertices_[vertex].face;
    }
}

/// Ranks, in rounds that double in size; a point's round is drawn from its rank, the same for every call.
std::vector<Index> Triangulation::insertion_order() const {
    constexpr int ROUNDS = 24;
    const auto round_of = [](Index rank) {
        // The leading zeros of a mixed number are as a coin tossed until it falls heads.
        return ROUNDS - 1 - std::min(std::countl_zero(mixed(rank)), ROUNDS - 1);
    };
    std::array<std::size_t, ROUNDS + 1> place{};
    for (Index rank = 0; rank < point_count_; ++rank) ++place[round_of(rank) + 1];
    std::partial_sum(place.begin(), place.end(), place.begin());
    std::vector<Index> order(point_count_);
    for (Index rank = 0; rank < point_count_; ++rank) order[place[round_of(rank)]++] = rank;
    return order;
}

/// Finds a face whose circle holds the vertex, or else the face whose closure does, which has an equal later
/// point at a corner. A face that the point lies beyond one side of is left across that side; that never
/// makes the walk loop, since the mesh is a Delaunay one.
Index Triangulation::walk_to(Index vertex, Index start) const {
    const Point p = vertices_[vertex].at;
    Index current = start;
    for (Index previous = start; !circle_holds(faces_[current], vertex);) {
        const Face& face = faces_[current];
        std::size_t side = 0;
        while (side < 3 && (face.beyond[side] == previous ||
                            orientation(vertices_[face.corners[side]].at,
                                        vertices_[face.corners[next(side)]].at, p) >= 0)) {
            ++side;
        }
        if (side == 3) break;
        previous = std::exchange(current, face.beyond[side]);
    }
    return current;
}

/// Floods from `first` over the faces whose circles hold the vertex. These are connected, and the vertex sees
/// the whole of their rim.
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
                rim_.push_back({face.corners[side], face.corners[next(side)], other});
            }
        }
    }
}

/// Joins the vertex to each side of the rim. The new faces take the places of the destroyed ones and, unless
/// the vertex replaces an earlier copy inside the cavity, two more.
void Triangulation::fill_cavity(Index vertex) {
    if (cavity_.size() < rim_.size()) {
        cavity_.insert(cavity_.end(), {2 * vertex + 1, 2 * vertex + 2});
    } else {
        for (const Index face : cavity_) {
            for (const Index corner : faces_[face].corners) {
                if (vertices_[corner].at == vertices_[vertex].at) later_copy(corner) = vertex;
            }
        }
    }
    for (std::size_t i = 0; i < rim_.size(); ++i) {
        const Rim& side = rim_[i];
        const Index made = cavity_[i];
        faces_[made] = {{side.from, side.to, vertex}, {side.outside, NO_INDEX, NO_INDEX}, true};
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
    vertices_[vertex].face = cavity_.front();
}

/// Each vertex's neighbours together, which the search for a face's parent starts from: going round a vertex
/// face by face would wait for memory at every step.
void Triangulation::list_neighbours(std::span<const Listed> faces) {
    first_neighbour_.assign(std::size_t{point_count_} + 2, 0);
    for (const Listed& face : faces) {
        for (const Index corner : face.made) ++first_neighbour_[corner + 2];
    }
    std::partial_sum(first_neighbour_.begin(), first_neighbour_.end(), first_neighbour_.begin());
    neighbours_.resize(first_neighbour_.back());
    for (const Listed& face : faces) {
        for (std::size_t i = 0; i < 3; ++i)
            neighbours_[first_neighbour_[face.made[i] + 1]++] = face.made[next(i)];
    }
}

/// The groups of the `count` vertices from `first` on, the first of them in front; gives its place.
Index Triangulation::group(Index first, Index count) {
    const auto place = static_cast<Index>(groups_.size());
    groups_.push_back({{vertices_[first].at, vertices_[first].at}, age(first), first, count});
    if (count <= SMALL_GROUP) {
        for (Index v = first; v < first + count; ++v) {
            groups_[place].box.include(vertices_[v].at);
            groups_[place].oldest = std::min(groups_[place].oldest, age(v));
        }
        return place;
    }
    const Index half = count / 2;
    const Group& one = groups_[group(first, half)];
    const Box box = one.box;
    const Age oldest = one.oldest;
    const Index second = group(first + half, count - half);
    Group& whole = groups_[place];
    whole.second = second;
    whole.box = box;
    whole.box.include(groups_[second].box.min);
    whole.box.include(groups_[second].box.max);
    whole.oldest = std::min(oldest, groups_[second].oldest);
    return place;
}

/// The face that the maker of `face` destroyed across the side facing it. It belongs to the triangulation of
/// the older points, in which it is the face on the maker's side of that side.
Triangulation::Made Triangulation::parent(const Made& face) {
    const auto [a, b, maker] = face;
    const Index c = apex(a, b, maker);
    const Age oldest = std::max({age(a), age(b), age(c)});
    if (age(a) == oldest) return {b, c, a};
    if (age(b) == oldest) return {c, a, b};
    return {a, b, c};
}

/// The corner opposite ab of the face on the left of ab among the points older than `maker`, which lies
/// there: the point on that side whose circle through a and b holds no other. The maker's earlier neighbours
/// in the mesh nearly always hold it; the search of the points in the circle of the best of them settles it.
Index Triangulation::apex(Index a, Index b, Index maker) {
    const Age threshold = age(maker);
    const Point from = vertices_[a].at, to = vertices_[b].at;
    Index best = NO_INDEX;
    const auto beats = [&](Index v) {
        return v != best && v != a && v != b && age(v) < threshold &&
               orientation(from, to, vertices_[v].at) > 0 &&
               (best == NO_INDEX || in_circle_by_age(aged(a), aged(b), aged(best), aged(v)) > 0);
    };

    for (const Index known : {maker, a, b}) {
        Index in_mesh = known;
        if (in_mesh >= point_count_) continue;
        while (!later_copies_.empty() && later_copies_[in_mesh] != NO_INDEX) in_mesh = later_copies_[in_mesh];
        for (const Index neighbour : std::span(neighbours_)
                                         .subspan(first_neighbour_[in_mesh], first_neighbour_[in_mesh + 1] -
                                                                                 first_neighbour_[in_mesh])) {
            if (beats(neighbour)) best = neighbour;
        }
    }
    for (Index corner = point_count_; corner < point_count_ + 3; ++corner) {
        if (beats(corner)) best = corner;
    }

    Cap cap(from, to, vertices_[best].at);
    // Points of other groups lie outside a group's box, so a circle well inside one needs no search beyond
    // it.
    Index start = 0;
    const Index known = a < point_count_ ? a : maker;
    while (groups_[start].second != NO_INDEX) {
        const Index second = groups_[start].second;
        const Index half = groups_[second].first > known ? start + 1 : second;
        if (!cap.within(groups_[half].box)) break;
        start = half;
    }
    stack_.assign(1, start);
    while (!stack_.empty()) {
        const Group& group = groups_[stack_.back()];
        const Index place = stack_.back();
        stack_.pop_back();
        if (group.oldest >= threshold || !cap.may_meet(group.box)) continue;
        if (group.second != NO_INDEX) {
            // The half that holds a corner of ab last, to be searched first: a point found there narrows the
            // search of the other.
            const bool holds_known = groups_[group.second].first > known;
            stack_.push_back(holds_known ? group.second : place + 1);
            stack_.push_back(holds_known ? place + 1 : group.second);
            continue;
        }
        for (Index v = group.first; v < group.first + group.count; ++v) {
            // The cap's own test first: where the exact one has to work in whole numbers, it is slow.
            const Point at = vertices_[v].at;
            if (!cap.may_meet({at, at}) || !beats(v)) continue;
            best = v;
            cap = Cap(from, to, vertices_[best].at);
        }
    }
    return best;
}

/// Of side ab in the face as the list gives it: (a, b, maker) with a < b, its sides counted from a.
std::size_t Triangulation::place_of(Index a, Index b, const Made& in) const {
    const bool listed_reversed = vertices_[in[0]].number > vertices_[in[1]].number;
    const Index first = listed_reversed ? in[1] : in[0], second = listed_reversed ? in[0] : in[1];
    if ((a == first && b == second) || (a == second && b == first)) return 0;
    return a == second || b == second ? 1 : 2;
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

/// Of two faces made by the same point, which came first.
bool Triangulation::older(const Made& one, const Made& other) {
    const Made one_parent = remembered_parent(one), other_parent = remembered_parent(other);
    if (one_parent == other_parent)
        return place_of(one[0], one[1], one_parent) < place_of(other[0], other[1], other_parent);
    const Age one_maker = age(one_parent[2]), other_maker = age(other_parent[2]);
    if (one_maker != other_maker) return one_maker < other_maker;
    return older(one_parent, other_parent);
}

/// In the order of input-order insertion: by the point that made a face, then by the order of the face it
/// destroyed across the side facing that point, then by that side's place in it. The first two parts settle
/// nearly every pair; only ties look further back.
std::vector<Triangle> Triangulation::triangles() && {
    std::vector<Listed> listed;
    listed.reserve(faces_.size());
    for (const Face& face : faces_) {
        if (!face.alive || std::ranges::max(face.corners) >= point_count_) continue;
        auto [a, b, c] = face.corners;
        const Age oldest = std::max({age(a), age(b), age(c)});
        listed.push_back({age(a) == oldest   ? Made{b, c, a}
                          : age(b) == oldest ? Made{c, a, b}
                                             : Made{a, b, c}});
    }
    // The parents' searches need the vertices, their neighbours and the groups, no longer the faces.
    faces_ = {};
    list_neighbours(listed);
    group(0, point_count_);

    // By the point that made them, counted out; the few faces of one point are then compared.
    std::vector<Index> first_made(std::size_t{point_count_} + 2, 0);
    for (const Listed& face : listed) ++first_made[vertices_[face.made[2]].number + 2];
    std::partial_sum(first_made.begin(), first_made.end(), first_made.begin());
    std::vector<Index> order(listed.size());
    for (Index i = 0; i < listed.size(); ++i)
        order[first_made[vertices_[listed[i].made[2]].number + 1]++] = i;
    // A face alone in its group needs no parent. The others' are found in the list's own order, which is
    // spatial, so that each search finds the last one's faces still near at hand.
    for (Listed& face : listed) {
        const Index maker = vertices_[face.made[2]].number;
        if (first_made[maker + 1] - first_made[maker] > 1) face.parent = parent(face.made);
    }
    // The groups in spatial order too, for the ties' searches.
    for (Index vertex = 0; vertex < point_count_; ++vertex) {
        const Index point = vertices_[vertex].number;
        const auto made_by =
            std::span(order).subspan(first_made[point], first_made[point + 1] - first_made[point]);
        std::ranges::sort(made_by, [&](Index one, Index other) {
            const Listed &x = listed[one], &y = listed[other];
            if (x.parent == y.parent)
                return place_of(x.made[0], x.made[1], x.parent) < place_of(y.made[0], y.made[1], y.parent);
            const Age x_maker = age(x.parent[2]), y_maker = age(y.parent[2]);
            if (x_maker != y_maker) return x_maker < y_maker;
            return older(x.parent, y.parent);
        });
    }

    neighbours_ = {};
    groups_ = {};
    remembered_ = {};
    std::vector<Triangle> triangles(order.size());
    std::ranges::transform(order, triangles.begin(), [&](Index i) {
        const Made& made = listed[i].made;
        const Index a = vertices_[made[0]].number, b = vertices_[made[1]].number;
        return Triangle{std::min(a, b), std::max(a, b), vertices_[made[2]].number};
    });
    return triangles;
}

}  // namespace

std::vector<Triangle> delaunay(std::span<const Point> points) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points).triangles();
}

}  // namespace qorv::terrain
