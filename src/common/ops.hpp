// Drawing operations: what a calculation wants drawn, said without the host. Each becomes one entity.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/point.hpp"

namespace qorv {

struct Line {
    Point from;
    Point to;
};

struct Polyline {
    Points points;
    bool closed = false;
};

/// Counter-clockwise from `start` to `end`, in radians.
struct Arc {
    Point centre;
    double radius;
    double start;
    double end;
};

struct Circle {
    Point centre;
    double radius;
};

/// A filled triangle, or with `d` a quadrilateral. Its corners zigzag: `c` follows `a`, and `d` follows `b`.
struct Solid {
    Point a;
    Point b;
    Point c;
    std::optional<Point> d;
};

/// Which point of a text stands at its position.
enum class Anchor {
    Start,   ///< the left end of the base line
    Centre,  ///< the middle of the capitals' box
    Middle,  ///< the middle of the whole text, descenders included
};

struct Text {
    Point at;
    std::string text;
    double height;
    double rotation = 0.0;
    Anchor anchor = Anchor::Start;
};

/// Whether a text turned by this angle stands on its head. One that runs straight up or down does not.
bool is_upside_down(double rotation);

using Shape = std::variant<Line, Polyline, Arc, Circle, Solid, Text>;

/// What is left unset stays as the host gives it to a new entity.
struct Pen {
    std::string layer;
    std::optional<int> colour;  ///< index 1 to 255
};

struct Op {
    template <std::convertible_to<Shape> Kind>
    Op(Kind kind, Pen with = {}) : shape(std::move(kind)), pen(std::move(with)) {}

    /// The shape if it is of that kind, else null.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&shape);
    }

    Shape shape;
    Pen pen;
};

using Ops = std::vector<Op>;

inline void append(Ops& ops, const Ops& more) { ops.insert(ops.end(), more.begin(), more.end()); }

/// The shapes of one kind, in order.
template <class Kind>
std::vector<Kind> shapes_of(const Ops& ops) {
    std::vector<Kind> shapes;
    for (const Op& op : ops) {
        if (const Kind* shape = op.as<Kind>()) shapes.push_back(*shape);
    }
    return shapes;
}

/// The points that span the operations, in order: vertices, text positions, and the corners of the square
/// around an arc or a circle.
Points points_of(const Ops& ops);

/// Whether every coordinate, radius, angle and text height is a number, and so is the square around each arc
/// and circle.
bool is_finite(const Op& op);

/// Builds a visitor for std::visit out of one lambda for each kind.
template <class... Cases>
struct Match : Cases... {
    using Cases::operator()...;
};

template <class... Cases>
Match(Cases...) -> Match<Cases...>;

}  // namespace qorv
