#include "terrain/model/delaunay.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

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

/// Sorts by a whole-number key no larger than `largest`, a few bits of it at a time from the lowest, each
/// pass keeping the order of the one before. Linear in the items, where comparing them would not be.
template <class Item>
void sort_by_digits(std::vector<Item>& items, std::uint64_t Item::*key, std::uint64_t largest) {
    constexpr int DIGIT_BITS = 11;
    constexpr std::uint64_t DIGITS = std::uint64_t{1} << DIGIT_BITS;
    std::vector<Item> sorted(items.size());
    for (int shift = 0; shift < static_cast<int>(std::bit_width(largest)); shift += DIGIT_BITS) {
        const auto digit = [&](const Item& item) { return (item.*key >> shift) & (DIGITS - 1); };
        std::array<std::size_t, DIGITS> place{};
        for (const Item& item : items) ++place[digit(item)];
        std::exclusive_scan(place.begin(), place.end(), place.begin(), std::size_t{0});
        for (const Item& item : items) sorted[place[digit(item)]++] = item;
        items.swap(sorted);
    }
}

/// Vertices are stored by their spatial rank, and each brings the room for two faces beside those of its
/// neighbours. At a million points the time goes to waiting for memory, not to arithmetic.
class Triangulation {
public:
    explicit Triangulation(std::span<const Point> points);

    std::vector<Triangle> triangles() &&;

private:
    /// Side s runs from corners[s] to the next corner.
    struct Face {
        std::array<Index, 3> corners;  ///< counter-clockwise; the last is the point that made the face
        std::array<Index, 3> beyond;   ///< the face across each side
        std::uint64_t birth : 63;
        std::uint64_t alive : 1;
    };

    struct Vertex {
        Point at;
        Index number;    ///< in the caller's list
        Index face = 0;  ///< one that has this corner
    };

    /// A side of the cavity, which lies to its left.
    struct Rim {
        std::uint64_t turn;
        Index from, to;
        Index outside;
    };

    static constexpr std::size_t BATCH = 64;

    static constexpr std::size_t next(std::size_t side) { return side == 2 ? 0 : side + 1; }

    Point corner(const Face& face, std::size_t which) const { return vertices_[face.corners[which]].at; }
    bool circle_holds(const Face& face, Point p) const {
        return in_circle(corner(face, 0), corner(face, 1), corner(face, 2), p) >= 0;
    }

    Index number(const Face& face, std::size_t which) const { return vertices_[face.corners[which]].number; }

    void read_ahead(std::span<const Placement> batch) const;
    Index walk_to(Point p, Index start) const;
    std::uint64_t turn_of(const Face& face, std::size_t side) const;
    void dig_cavity(Point p, Index first);
    void sort_rim();
    void fill_cavity(Index point);

    Index point_count_;
    std::vector<Vertex> vertices_;  ///< the points, then the corners of the super triangle
    std::vector<Face> faces_;
    std::uint64_t births_ = 0;

    // Of the current insertion; members only to keep their memory.
    std::vector<Index> cavity_;
    std::vector<Index> stack_;
    std::vector<std::size_t> runs_;
    std::vector<Rim> rim_;
    std::vector<Rim> merged_;
};

Triangulation::Triangulation(std::span<const Point> points)
    : point_count_(static_cast<Index>(points.size())),
      vertices_(points.size() + 3),
      faces_(2 * points.size() + 1) {
    const std::vector<Placement> placements = spatial_order(points);
    for (Index i = 0; i < point_count_; ++i) vertices_[placements[i].rank] = {points[i], i};

    const Index left = point_count_, top = left + 1, right = left + 2;
    const std::array<Point, 3> enclosing = super_triangle(*bounds(points));
    for (const Index i : {left, top, right}) vertices_[i] = {enclosing[i - left], i};
    faces_[0] = {{top, left, right}, {NO_INDEX, NO_INDEX, NO_INDEX}, ++births_, true};

    for (std::size_t first = 0; first < placements.size(); first += BATCH) {
        const auto batch = std::span(placements).subspan(first, std::min(BATCH, placements.size() - first));
        read_ahead(batch);
        for (const auto [vertex, neighbour] : batch) {
            const Point p = vertices_[vertex].at;
            dig_cavity(p, walk_to(p, vertices_[neighbour].face));
            fill_cavity(vertex);
        }
    }
}

/// Changes nothing; only brings into the cache what the insertions will need. Alone, each would wait for one
/// face after another. Here all walk roughly towards their points in step, so that their waits overlap.
void Triangulation::read_ahead(std::span<const Placement> batch) const {
    constexpr int steps = 5;
    const auto across = [&](Index face, std::size_t side) {
        const Index other = faces_[face].beyond[side];
        return other == NO_INDEX ? face : other;
    };
    std::array<Index, BATCH> reached;
    for (std::size_t i = 0; i < batch.size(); ++i) reached[i] = vertices_[batch[i].neighbour].face;
    for (int step = 0; step < steps; ++step) {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const Face& face = faces_[reached[i]];
            const Point p = vertices_[batch[i].rank].at;
            const Point a = corner(face, 0) - p, b = corner(face, 1) - p, c = corner(face, 2) - p;
            // Chosen without a branch, which would be guessed wrong and hold up the other walks.
            const std::size_t side = std::size_t{cross(a, b) >= 0.0} * (1 + std::size_t{cross(b, c) >= 0.0});
            reached[i] = across(reached[i], side);
        }
    }
    Index unused = 0;
    for (const Index face : std::span(reached).first(batch.size())) {
        for (std::size_t side = 0; side < 3; ++side) {
            const Face& adjacent = faces_[across(face, side)];
            unused += number(adjacent, 0) + number(adjacent, 1) + number(adjacent, 2);
            // The faces one further, where a cavity of a few faces ends.
            for (const Index further : adjacent.beyond) {
                if (further != NO_INDEX) prefetch(&faces_[further]);
            }
        }
    }
    [[maybe_unused]] const volatile Index keeps_the_reads = unused;
}

/// Finds a face whose circle holds `p`. Any other face has `p` beyond one of its sides, and crossing that
/// side never makes the walk loop, since the mesh is Delaunay.
Index Triangulation::walk_to(Point p, Index start) const {
    Index current = start;
    for (Index previous = start; !circle_holds(faces_[current], p);) {
        const Face& face = faces_[current];
        std::size_t side = 0;
        while (face.beyond[side] == previous ||
               orientation(corner(face, side), corner(face, next(side)), p) >= 0) {
            ++side;
        }
        previous = std::exchange(current, face.beyond[side]);
    }
    return current;
}

/// Floods from `first` over the faces whose circles hold `p`. With exact signs these are connected, and `p`
/// sees the whole of their rim. Depth first, so that a fan is followed to its end before the flood turns
/// back.
void Triangulation::dig_cavity(Point p, Index first) {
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
            if (other != NO_INDEX && circle_holds(faces_[other], p)) {
                faces_[other].alive = false;
                cavity_.push_back(other);
                stack_.push_back(other);
            } else {
                rim_.push_back({turn_of(face, side), face.corners[side], face.corners[next(side)], other});
            }
        }
    }
}

/// Older faces first. A face is listed as (a, b, point) with a < b, and its sides count from a in that
/// direction.
std::uint64_t Triangulation::turn_of(const Face& face, std::size_t side) const {
    const bool listed_reversed = number(face, 0) > number(face, 1);
    return 3 * std::uint64_t{face.birth} + (listed_reversed && side > 0 ? 3 - side : side);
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

/// Joins `point` to each side of the rim. The new faces take the places of the destroyed ones and, unless the
/// point is a repeat, two more.
void Triangulation::fill_cavity(Index point) {
    sort_rim();
    if (cavity_.size() < rim_.size()) cavity_.insert(cavity_.end(), {2 * point + 1, 2 * point + 2});
    for (std::size_t i = 0; i < rim_.size(); ++i) {
        const Rim& side = rim_[i];
        const Index made = cavity_[i];
        faces_[made] = {{side.from, side.to, point}, {side.outside, NO_INDEX, NO_INDEX}, ++births_, true};
        vertices_[side.from].face = made;
        if (side.outside == NO_INDEX) continue;
        Face& outside = faces_[side.outside];
        outside.beyond[outside.corners[0] == side.to ? 0 : outside.corners[1] == side.to ? 1 : 2] = made;
    }
    // Each vertex of the rim now names the face that starts there, which closes the fan.
    for (const Index made : cavity_) {
        const Index following = vertices_[faces_[made].corners[1]].face;
        faces_[made].beyond[1] = following;
        faces_[following].beyond[2] = made;
    }
    vertices_[point].face = cavity_.front();
}

/// Frees each part of the mesh as soon as it is no longer needed, so that the sort takes no more memory than
/// the mesh did.
std::vector<Triangle> Triangulation::triangles() && {
    std::erase_if(faces_, [&](const Face& face) {
        return !face.alive || std::ranges::max(face.corners) >= point_count_;
    });
    for (Face& face : faces_) {
        const Index a = number(face, 0), b = number(face, 1);
        face.corners = {std::min(a, b), std::max(a, b), number(face, 2)};
    }
    vertices_ = {};

    struct Aged {
        std::uint64_t birth;
        Triangle corners;
    };
    std::vector<Aged> aged(faces_.size());
    std::ranges::transform(faces_, aged.begin(), [](const Face& face) {
        return Aged{face.birth, face.corners};
    });
    faces_ = {};
    sort_by_digits(aged, &Aged::birth, births_);

    std::vector<Triangle> listed(aged.size());
    std::ranges::transform(aged, listed.begin(), &Aged::corners);
    return listed;
}

}  // namespace

std::vector<Triangle> delaunay(std::span<const Point> points) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points).triangles();
}

}  // namespace qorv::terrain
