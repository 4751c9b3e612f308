/*
 * Builds the north arrow figures as lists of outlines and fills, with every proportion a fraction
 * of the height H. The style functions share a few helpers that draw a shape and fill one half of
 * it. STYLE ties the functions to their keys; Arrow::draw calls the chosen one and sets the letter
 * N above it, and the gallery does so for every style in turn.
 */
#include "symbols/north_arrow/styles.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/ring.hpp"

namespace qorv::north_arrow {
namespace {

Polyline _okrag(Point centre, double r, std::size_t seg = 48) {
    return {regular_polygon(centre, r, seg), true};
}

/// A pointer that is symmetric about its axis, with its east half filled. Both ends lie on the axis; the
/// shoulders stand `half_width` to either side, at the level `shoulder_y`.
Ops pointer(Point apex, Point heel, double half_width, double shoulder_y) {
    // The shoulder level is absolute, so callers add the foot's y themselves. A heel above the
    // shoulders makes a notched head, a heel below them a rhombus.
    const Point west{apex.x - half_width, shoulder_y};
    const Point east{apex.x + half_width, shoulder_y};
    return {Polyline{{apex, west, heel, east}, true}, Solid{apex, east, heel}};
}

/// One cardinal ray of a wind rose, filled on its clockwise side.
Ops _kite(Point centre, double ang, double R, double w) {
    const Point tip = centre + R * direction(ang);
    // A quarter turn counter-clockwise from the ray, so `centre - side` is the clockwise side. For
    // the north ray that is east, the half that the pointers fill too.
    const Point side = w * direction(ang + pi / 2);
    return {Polyline{{tip, centre + side, centre, centre - side}, true}, Solid{tip, centre - side, centre}};
}

Point above(Point p, double rise) { return {p.x, p.y + rise}; }

Ops _styl_prosta(Point foot, double H) {
    return pointer(above(foot, H), above(foot, 0.26 * H), 0.28 * H, foot.y);
}

Ops _styl_strzalka(Point foot, double H) {
    const Point barbs = above(foot, 0.62 * H);
    Ops ops{Polyline{{foot, barbs}}};
    append(ops, pointer(above(foot, H), above(foot, 0.7 * H), 0.16 * H, barbs.y));
    return ops;
}

Ops _styl_romb(Point foot, double H) { return pointer(above(foot, H), foot, 0.18 * H, foot.y + 0.5 * H); }

Ops _styl_wiatr(Point foot, double H) {
    const double R = 0.5 * H;
    const Point centre = above(foot, R);
    Ops ops;
    // The angles run 90, 0, -90, -180: clockwise from north.
    for (int k = 0; k < 4; ++k) append(ops, _kite(centre, radians(90 - 90 * k), R, 0.13 * H));
    for (int k = 0; k < 4; ++k) {
        const double ang = radians(45 - 90 * k);
        const Point side = 0.06 * H * direction(ang + pi / 2);
        ops.push_back(Polyline{{centre + side, centre + 0.58 * R * direction(ang), centre - side}});
    }
    ops.push_back(_okrag(centre, 0.09 * H, 24));
    return ops;
}

Ops _styl_kompas(Point foot, double H) {
    const double R = 0.5 * H;
    const Point centre = above(foot, R);
    // The cross sticks out of the circle by 0.15 R. At H = 100 it reaches from -7.5 to 107.5,
    // still below the letter, which starts at 116.
    const Point north{0.0, 1.15 * R};
    const Point east{1.15 * R, 0.0};
    Ops ops{_okrag(centre, R), Polyline{{centre - north, centre + north}},
            Polyline{{centre - east, centre + east}}};
    append(ops, pointer(above(centre, 0.95 * R), above(centre, -0.35 * R), 0.085 * H, centre.y - 0.55 * R));
    return ops;
}

Ops _styl_iglica(Point foot, double H) {
    Ops ops = pointer(above(foot, H), foot, 0.11 * H, foot.y + 0.14 * H);
    // The ring hangs below the foot, from -0.16 H to -0.04 H.
    ops.push_back(_okrag(above(foot, -0.1 * H), 0.06 * H, 24));
    return ops;
}

}  // namespace

// A new key also needs a text "pn.styl_" plus the key, and becomes part of block names.
const std::array<Style, 6> STYLE = {{
    {"prosta", _styl_prosta},
    {"strzalka", _styl_strzalka},
    {"romb", _styl_romb},
    {"wiatr", _styl_wiatr},
    {"kompas", _styl_kompas},
    {"iglica", _styl_iglica},
}};

const Style& style_named(std::string_view key) {
    const auto found = std::ranges::find(STYLE, key, &Style::key);
    if (found == STYLE.end()) throw KeyError(std::string(key));
    return *found;
}

Polyline _litera_N(Point foot, double hN) {
    const Point left = foot - Point{0.31 * hN, 0.0};
    const Point right = foot + Point{0.31 * hN, 0.0};
    return {{left, above(left, hN), right, above(right, hN)}};
}

Ops Arrow::draw(Point foot) const {
    Ops ops = style.figure(foot, H);
    ops.push_back(_litera_N(above(above(foot, H), 0.16 * H), 0.22 * H));
    return ops;
}

std::string Arrow::block_name() const {
    // A whole height is written without decimals: 500 ends the name in "_500", 12.5 in "_12.5000".
    const auto whole = round_to_integer(H);
    const std::string height =
        static_cast<double>(whole) == H ? fmt::to_string(whole) : fmt::format("{:.4f}", H);
    return fmt::format("QORV_POLNOC_{}_{}", style.key, height);
}

Ops gallery(Point foot, double H) {
    Ops ops;
    for (int i = 0; const Style& style : STYLE) {
        // The widest figure, "kompas", is 1.15 H across, so a step of 1.3 H keeps neighbours
        // apart.
        const Point at{foot.x + i++ * 1.3 * H, foot.y};
        append(ops, Arrow{style, H}.draw(at));
        ops.push_back(Text{at - Point{0.5 * H, 0.22 * H}, std::string(style.key), 0.11 * H});
    }
    return ops;
}

}  // namespace qorv::north_arrow
