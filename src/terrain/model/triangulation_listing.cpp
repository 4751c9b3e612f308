// The listing: the faces in the order that insertion of the points in their order gives them.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

#include "terrain/model/triangulation.hpp"

namespace qorv::terrain::detail {
namespace {

/// The bits of a number stirred so that each depends on all: near numbers give far ones.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

}  // namespace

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
bool Triangulation::older(Made one, Made other) {
    while (true) {
        const Age one_maker = age(one[2]), other_maker = age(other[2]);
        if (one_maker != other_maker) return one_maker < other_maker;
        if (made_in_order(one[2])) return birth_of(one) < birth_of(other);
        skip_common_run(one, other);
        const Made one_parent = remembered_parent(one), other_parent = remembered_parent(other);
        if (one_parent == other_parent)
            return place_of(one[0], one[1], one_parent) < place_of(other[0], other[1], other_parent);
        one = one_parent;
        other = other_parent;
    }
}

/// Of two faces made by one point: along a survey's row, each point before it in turn, numbered one below the
/// next, made the faces on the same two sides, each destroying the one the point before had made, and the
/// comparison would follow them back one by one, searching for each. Instead the faces step down to those of
/// the lowest point of that run, when it is sure that the run holds: each point of it lies inside the circle
/// of the one below it on both sides, and the lowest one inside the circle of the face that it destroyed
/// there, found by a search that asks nothing of the point. A point that beats the face on a side then made
/// the face there, and so, one by one, did those above it.
void Triangulation::skip_common_run(Made& one, Made& other) {
    constexpr Index SHORTEST = 4, FIRST_STEP = 8;
    const Index maker = vertices_[one[2]].number;
    if (maker < in_order_ + SHORTEST) return;
    if (by_number_.empty()) {
        by_number_.resize(point_count_);
        for (Index vertex = 0; vertex < point_count_; ++vertex) by_number_[vertices_[vertex].number] = vertex;
    }
    // Whether the vertex is younger than the side's ends and lies on the left of it, and whether one point
    // lies inside the circle of the other with that side.
    const auto beside = [&](const Made& face, Index vertex) {
        return age(vertex) > age(face[0]) && age(vertex) > age(face[1]) &&
               orientation(vertices_[face[0]].at, vertices_[face[1]].at, vertices_[vertex].at) > 0;
    };
    const auto beats = [&](const Made& face, Index later, Index earlier) {
        return in_circle_by_age(aged(face[0]), aged(face[1]), aged(earlier), aged(later)) > 0;
    };
    const auto jump = [&](Index lowest) {
        if (lowest + SHORTEST <= maker) one[2] = other[2] = by_number_[lowest];
    };
    const auto holds_below = [&](Index number) {
        const Index point = by_number_[number], below = by_number_[number - 1];
        return beside(one, below) && beside(other, below) && beats(one, point, below) &&
               beats(other, point, below);
    };
    // Below its true end the test of the circles may hold by chance, as it does along the row before, nearly
    // in line with the sides. Where the search bears out a point, all above it made their faces; where it
    // does not, neither did any below it. The run is followed down in steps that double while the search
    // bears them out; within the last step, the lowest point borne out is found by halving.
    // A point made the face on a side if no older point beats it there, which a search of the tree settles as
    // soon as it finds one.
    const auto made_both = [&](Index number) {
        const Index point = by_number_[number];
        return apex_by_tree(one[0], one[1], age(point), point, true) == point &&
               apex_by_tree(other[0], other[1], age(point), point, true) == point;
    };
    Index walked = maker - 1;  // the lowest point whose circles hold so far
    if (!beside(one, by_number_[walked]) || !beside(other, by_number_[walked])) return;
    Index borne = maker;  // from which on all made both faces
    for (Index step = FIRST_STEP;; step *= 2) {
        const Index target = walked > in_order_ + step ? walked - step : in_order_;
        while (walked > target && holds_below(walked)) --walked;
        if (walked > target && walked + SHORTEST > maker) return;
        if (!made_both(walked)) break;
        borne = walked;
        if (walked > target) return jump(borne);
        if (walked == in_order_) break;
    }
    for (Index low = walked + 1; low < borne;) {
        const Index middle = low + (borne - low) / 2;
        if (made_both(middle)) {
            borne = middle;
        } else {
            low = middle + 1;
        }
    }
    jump(borne);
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
    release(tree_);
    release(tree_order_);
    release(by_number_);
    release(seen_);
    release(remembered_);
    for (const Index i : order) triangles.push_back(listed(made_later[i]));
    return triangles;
}

}  // namespace qorv::terrain::detail
