/*
 * Draws the vehicle at chosen stations of a sweep. The body, the wheels and the cab line are laid
 * out once in local coordinates, then copied, turned and moved for each station. The trailer is
 * not part of that shape: it comes from its own tracks, already in world coordinates.
 */
#include "terrain/swept_path/outlines.hpp"

#include <algorithm>
#include <set>

#include "common/ring.hpp"
#include "terrain/polylines.hpp"
#include "terrain/swept_path/envelope.hpp"
#include "terrain/swept_path/path.hpp"

namespace qorv::swept_path {
namespace {

// The local shapes have the front axle at the origin, x pointing forward and y to the left.

constexpr double wheel_width = 0.28;
constexpr double longest_wheel = 0.75;
// Takes effect below a width of 0.48 m and keeps the left and right wheels on their own sides.
constexpr double least_wheel_offset = 0.1;
constexpr double bonnet_length = 1.2;  // of a car
constexpr double cab_length = 0.95;    // of the others

Points _kolo_loc(Point centre, double wl) {
    const Point half{wl / 2.0, wheel_width / 2.0};
    return closed_ring(Box{centre - half, centre + half}.corners());
}

Outline local_outline(const Unit& unit, bool is_car) {
    const double x_f = unit.FO, x_r = -(unit.L + unit.RO), h = unit.szer / 2.0;
    // At most 0.35 of the width, which is less than half of it, so h - c stays positive and the
    // front keeps a flat part. A width of 2.5 m allows 0.875 m at most.
    const double c = std::max(0.0, std::min(0.3 * (x_f - x_r), 0.35 * unit.szer));  // the bevel
    // The limit is reached at L = 2.5 m; an L of 2 m gives wheels of 0.6 m.
    const double wl = std::min(longest_wheel, 0.3 * unit.L);
    // Puts the outer face of the wheel flush with the side of the body.
    const double wy = std::max(h - wheel_width / 2.0, least_wheel_offset);
    // On a very short vehicle the line stops at the rear edge.
    const double x_cab = std::max(x_r, x_f - (is_car ? bonnet_length : cab_length));
    return {
        .obrys = {{x_r, h}, {x_f - c, h}, {x_f, h - c}, {x_f, -(h - c)}, {x_f - c, -h}, {x_r, -h}, {x_r, h}},
        .kola = {_kolo_loc({0.0, wy}, wl), _kolo_loc({0.0, -wy}, wl), _kolo_loc({-unit.L, wy}, wl),
                 _kolo_loc({-unit.L, -wy}, wl)},
        .detal = {{x_cab, 0.9 * h}, {x_cab, -0.9 * h}},
    };
}

/// Along the vehicle's own axis, which in a bend is not the path's tangent.
Point heading_at(const Sweep& sweep, std::size_t i) {
    // A missing or shorter rear track gives a zero vector here, and so the tangent below.
    const Point axis = i < sweep.rear.size() ? sweep.front[i] - sweep.rear[i] : Point{};
    return length(axis) > terrain::VANISHING ? _norm(axis) : _tan(sweep.front, i);
}

void _loc2world(Points& shape, Point origin, Point u) {
    for (Point& p : shape) p = origin + p.x * u + p.y * left_normal(u);
}

}  // namespace

std::vector<std::size_t> default_stations(const Sweep& sweep, double L, double krok) {
    const std::size_t last = sweep.front.size() - 1;
    // The set sorts the stations and merges equal ones: an apex at 0 leaves just the start and the
    // end.
    const std::set<std::size_t> stations{0, std::min(_apex_index(sweep, L, krok), last), last};
    return {stations.begin(), stations.end()};
}

std::vector<Outline> sylwetka_pojazdu(const Sweep& sweep, const Unit& unit, std::string_view pojazd,
                                      std::span<const std::size_t> stacje) {
    // The name alone decides between bonnet and cab.
    const Outline local = local_outline(unit, pojazd.starts_with("PO"));
    std::vector<Outline> outlines;
    for (const std::size_t i : stacje) {
        const Point origin = sweep.front[i], u = heading_at(sweep, i);
        Outline& outline = outlines.emplace_back(local);
        _loc2world(outline.obrys, origin, u);
        for (Points& wheel : outline.kola) _loc2world(wheel, origin, u);
        _loc2world(outline.detal, origin, u);
        outline.naczepa = trailer_rectangle(sweep, i, unit.szer);
    }
    return outlines;
}

}  // namespace qorv::swept_path
