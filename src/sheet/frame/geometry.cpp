/*
 * Works out the frame of a sheet from its width and height. The sheet's edge is placed first, with
 * the origin moved to the frame's inner lower-right corner. The frame, the centring marks and the
 * margin's middle are then measured from that edge.
 */
#include "sheet/frame/geometry.hpp"

#include <algorithm>

namespace qorv::sheet::frame {
namespace {

constexpr double M_LEWY = 25.0;  // the binding margin
constexpr double M_INNY = 5.0;
constexpr double mark_overshoot = 5.0;  // of a centring mark, past the frame

/// The origin, measured from the sheet's lower-left corner.
Point _bazowy_naroznik(const Format& format) { return {format.w - M_INNY, M_INNY}; }

// A4 runs from (-205, -5) to (5, 292).
Box sheet_edge(const Format& format) {
    const Point origin = _bazowy_naroznik(format);
    return {-origin, Point{format.w, format.h} - origin};
}

// For A4 this gives (-180, 0) to (0, 287): x ends and y starts at 0, which puts the origin in the
// lower-right corner.
Box drawing_frame(const Box& edge) {
    return {edge.min + Point{M_LEWY, M_INNY}, edge.max - Point{M_INNY, M_INNY}};
}

}  // namespace

Format format_named(std::string_view key) {
    const auto found = std::ranges::find(FORMATY, key, &Format::key);
    // The fallback is the first row, so A4 has to stay at the head of FORMATY.
    return found != FORMATY.end() ? *found : FORMATY.front();
}

Ops _linie_ramki(const Format& format) {
    const Box edge = sheet_edge(format);
    const Box frame = drawing_frame(edge);
    const Points corner = edge.corners();
    // The centre of the sheet, not of the frame: the wider left margin sets them apart, x = -100
    // against -90 on A4.
    const auto [cx, cy] = edge.centre();
    return {
        Line{corner[0], corner[1]},
        Line{corner[1], corner[2]},
        Line{corner[2], corner[3]},
        Line{corner[3], corner[0]},
        Line{{cx, edge.min.y}, {cx, frame.min.y + mark_overshoot}},
        Line{{cx, edge.max.y}, {cx, frame.max.y - mark_overshoot}},
        Line{{edge.min.x, cy}, {frame.min.x + mark_overshoot, cy}},
        Line{{edge.max.x, cy}, {frame.max.x - mark_overshoot, cy}},
    };
}

Points _ramka_narozniki(const Format& format) { return drawing_frame(sheet_edge(format)).corners(); }

// Half of the 25 margin in from the edge, so (-192.5, 143.5) on A4.
Point left_margin_centre(const Format& format) {
    const Box edge = sheet_edge(format);
    return {edge.min.x + M_LEWY / 2.0, edge.centre().y};
}

}  // namespace qorv::sheet::frame
