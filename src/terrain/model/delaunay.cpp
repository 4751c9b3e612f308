#include "terrain/model/delaunay.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "terrain/alignment.hpp"
#include "terrain/model/earlier_neighbours.hpp"
#include "terrain/model/predicates.hpp"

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

class Triangulation {
public:
    explicit Triangulation(std::span<const Point> points);

    /// `neighbour` is a point already inserted, or any point when there is none.
    void insert(Index point, Index neighbour);

    std::vector<Triangle> triangles() &&;

private:
    /// Side s runs from corners[s] to the next corner.
    struct Face {
        std::array<Index, 3> corners;  ///< counter-clockwise; the last is the point that made the face
        std::array<Index, 3> beyond;   ///< the face across each side
        std::uint64_t birth : 63;
        std::uint64_t destroyed : 1 = false;
    };

    struct Vertex {
        Point at;
        Index face = 0;  ///< one that has this corner
    };

    /// A side of the cavity, which lies to its left.
    struct Rim {
        std::uint64_t rank;
        Index from, to;
        Index outside;
    };

    static constexpr std::size_t next(std::size_t side) { return side == 2 ? 0 : side + 1; }
    static std::uint64_t rank_of(const Face& face, std::size_t side);

    Point corner(const Face& face, std::size_t which) const { return vertices_[face.corners[which]].at; }
    bool circle_holds(const Face& face, Point p) const {
        return in_circle(corner(face, 0), corner(face, 1), corner(face, 2), p) >= 0;
    }

    Index walk_to(Point p, Index start) const;
    void dig_cavity(Point p, Index first);
    void fill_cavity(Index point);

    Index point_count_;
    std::vector<Vertex> vertices_;  ///< the points, then the corners of the super triangle
    std::vector<Face> faces_;
    std::uint64_t births_ = 0;

    // Of the current insertion; members only to keep their memory.
    std::vector<Index> cavity_;
    std::vector<Rim> rim_;
};

Triangulation::Triangulation(std::span<const Point> points)
    : point_count_(static_cast<Index>(points.size())) {
    vertices_.reserve(points.size() + 3);
    for (const Point p : points) vertices_.push_back({p});
    for (const Point p : super_triangle(*bounds(points))) vertices_.push_back({p});

    const Index left = point_count_, top = left + 1, right = left + 2;
    faces_.reserve(2 * points.size() + 1);
    faces_.push_back({{top, left, right}, {NO_INDEX, NO_INDEX, NO_INDEX}, ++births_});
}

void Triangulation::insert(Index point, Index neighbour) {
    const Point p = vertices_[point].at;
    dig_cavity(p, walk_to(p, vertices_[neighbour].face));
    fill_cavity(point);
}

/// Finds a face whose circle holds `p`. Any other face has `p` beyond one of its sides, and crossing that
/// side never leads in a circle, since the mesh is Delaunay.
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
/// sees the whole of their rim.
void Triangulation::dig_cavity(Point p, Index first) {
    rim_.clear();
    cavity_.assign(1, first);
    faces_[first].destroyed = true;
    for (std::size_t visited = 0; visited < cavity_.size(); ++visited) {
        const Face& face = faces_[cavity_[visited]];
        for (std::size_t side = 0; side < 3; ++side) {
            const Index other = face.beyond[side];
            if (other != NO_INDEX && faces_[other].destroyed) continue;
            if (other != NO_INDEX && circle_holds(faces_[other], p)) {
                faces_[other].destroyed = true;
                cavity_.push_back(other);
            } else {
                rim_.push_back({rank_of(face, side), face.corners[side], face.corners[next(side)], other});
            }
        }
    }
}

/// Older faces first. A face is listed as (a, b, point) with a < b, and its sides count from a in that
/// direction.
std::uint64_t Triangulation::rank_of(const Face& face, std::size_t side) {
    const bool listed_reversed = face.corners[0] > face.corners[1];
    return 3 * std::uint64_t{face.birth} + (listed_reversed && side > 0 ? 3 - side : side);
}

/// Joins `point` to each side of the rim. The new faces take the places of the destroyed ones and, unless the
/// point is a repeat, two more.
void Triangulation::fill_cavity(Index point) {
    std::ranges::sort(rim_, {}, &Rim::rank);
    while (cavity_.size() < rim_.size()) {
        cavity_.push_back(static_cast<Index>(faces_.size()));
        faces_.emplace_back();
    }
    for (std::size_t i = 0; i < rim_.size(); ++i) {
        const Rim& side = rim_[i];
        const Index made = cavity_[i];
        faces_[made] = {{side.from, side.to, point}, {side.outside, NO_INDEX, NO_INDEX}, ++births_};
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

std::vector<Triangle> Triangulation::triangles() && {
    std::erase_if(faces_, [&](const Face& face) { return std::ranges::max(face.corners) >= point_count_; });
    std::ranges::sort(faces_, {}, [](const Face& face) -> std::uint64_t { return face.birth; });

    std::vector<Triangle> listed;
    listed.reserve(faces_.size());
    for (const Face& face : faces_) {
        const auto [a, b, point] = face.corners;
        listed.push_back({std::min(a, b), std::max(a, b), point});
    }
    return listed;
}

}  // namespace

std::vector<Triangle> delaunay(std::span<const Point> points) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    const std::vector<Index> neighbours = earlier_neighbours(points);
    Triangulation triangulation(points);
    for (Index point = 0; point < points.size(); ++point) triangulation.insert(point, neighbours[point]);
    return std::move(triangulation).triangles();
}

}  // namespace qorv::terrain
