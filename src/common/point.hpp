// Points of the plane and of space, which also serve as vectors, and the box around them.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace qorv {

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend constexpr bool operator==(Point, Point) = default;
};

using Points = std::vector<Point>;

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point v) { return {-v.x, -v.y}; }
constexpr Point operator*(double factor, Point v) { return {factor * v.x, factor * v.y}; }
constexpr Point operator*(Point v, double factor) { return factor * v; }
constexpr Point operator/(Point v, double divisor) { return {v.x / divisor, v.y / divisor}; }

constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
/// Finite for finite points: the sum is not formed where it would overflow. Where it would not, the plain
/// (a + b) / 2, which is then exact.
constexpr Point midpoint(Point a, Point b) { return {std::midpoint(a.x, b.x), std::midpoint(a.y, b.y)}; }

/// The point at the fraction `t` of the way from `a` to `b`.
constexpr Point between(Point a, Point b, double t) { return a + t * (b - a); }

/// The vector turned by a quarter turn counter-clockwise.
constexpr Point left_normal(Point v) { return {-v.y, v.x}; }

inline double length(Point v) { return std::hypot(v.x, v.y); }
inline double distance(Point a, Point b) { return length(b - a); }
/// Whether each of the numbers is neither infinite nor NaN.
inline bool all_finite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

inline bool is_finite(Point p) { return all_finite({p.x, p.y}); }
inline bool is_finite(std::span<const Point> points) {
    return std::ranges::all_of(points, [](Point p) { return is_finite(p); });
}

/// Angles are radians, counter-clockwise from the x axis.
inline Point direction(double angle) { return {std::cos(angle), std::sin(angle)}; }
inline double angle_of(Point v) { return std::atan2(v.y, v.x); }

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Point plan() const { return {x, y}; }

    friend constexpr bool operator==(Point3, Point3) = default;
};

constexpr Point3 at_height(Point p, double z = 0.0) { return {p.x, p.y, z}; }

constexpr Point3 midpoint(Point3 a, Point3 b) {
    return at_height(midpoint(a.plan(), b.plan()), std::midpoint(a.z, b.z));
}

constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point3 cross(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double distance(Point3 a, Point3 b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

struct Box {
    Point min;
    Point max;

    constexpr double width() const { return max.x - min.x; }
    constexpr double height() const { return max.y - min.y; }
    /// Whether it holds any place: one that holds nothing has its corners the wrong way round.
    constexpr bool holds_anything() const { return min.x <= max.x; }
    /// Whether its width and height are numbers, which its corners then are too.
    bool is_finite() const { return qorv::is_finite(max - min); }
    constexpr Point centre() const { return midpoint(min, max); }

    /// Counter-clockwise from `min`.
    Points corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    /// Larger by the margin on every side.
    constexpr Box widened(double margin) const {
        return {min - Point{margin, margin}, max + Point{margin, margin}};
    }

    /// Boxes that only touch overlap too.
    constexpr bool overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr void include(Point p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    /// The other box too. A box that holds nothing, its corners the wrong way round at infinity, changes
    /// none.
    constexpr void include(const Box& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
};

/// Holds nothing, its corners the wrong way round at infinity; any place included makes it that place's box.
inline constexpr Box NOTHING{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};

constexpr std::optional<Box> bounds(std::span<const Point> points) {
    if (points.empty()) return std::nullopt;
    Box box{points.front(), points.front()};
    for (const Point p : points) box.include(p);
    return box;
}

}  // namespace qorv
