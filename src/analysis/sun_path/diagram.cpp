/*
 * Turns a sky and a solar day into one flat list of drawing operations, each put on one of two
 * layers. Sun positions become points through a single projection, which the curves and the hour
 * numbers share, so a number stands beside its own place on the curve. Lengths are fractions of
 * the radius, so the drawing scales as a whole. The rings and the compass come first in the list,
 * then the curves, the numbers and the captions.
 */
#include "analysis/sun_path/diagram.hpp"

#include <array>
#include <cmath>

#include "common/ring.hpp"

namespace qorv::sun_path {
namespace {

// One step turns the hour angle by one degree, so whole hours fall on samples: 6 h is step 90.
constexpr int steps_a_day = 360;
constexpr int circle_segments = 180;
constexpr int first_labelled_hour = 2;
constexpr int last_labelled_hour = 22;

// In radii.
constexpr double letter_height = 0.06;
constexpr double hour_height = 0.035;
constexpr double hour_offset = 0.01;
constexpr double description_height = 0.06;
constexpr double description_gap = 0.3;
constexpr double legend_left = 1.15;
constexpr double legend_height = 0.05;
constexpr double legend_step = 0.095;

Op in_front(Shape shape) { return {std::move(shape), {WARSTWA}}; }
Op in_grid(Shape shape) { return {std::move(shape), {WARSTWA_REF}}; }

Polyline okrag(Point centre, double r) {
    Points ring = regular_polygon(centre, r, circle_segments);
    ring.push_back(centre + r * direction(2.0 * pi));
    return {ring};
}

/// The horizon, and the altitudes of 30 and 60 degrees.
Ops rings(const Sky& sky) {
    // These radii follow from `_rzut` and must change with it: an altitude of 30 degrees lies at
    // (90 - 30) / 90 = 2/3 of the radius.
    return {in_front(okrag(sky.centre, sky.R)), in_grid(okrag(sky.centre, sky.R * (2.0 / 3.0))),
            in_grid(okrag(sky.centre, sky.R * (1.0 / 3.0)))};
}

Ops azimuth_lines(const Sky& sky) {
    constexpr std::array kier{"N", "E", "S", "W"};
    const double height = sky.R * letter_height;
    Ops ops;
    for (int a = 0; a < 360; a += 45) {
        ops.push_back(in_grid(Line{sky.centre, sky.towards(radians(a), sky.R)}));
        if (a % 90 != 0) continue;
        const Point middle = sky.towards(radians(a), sky.R + height);
        // Moves the letter half its height left and down, as if it filled a square around
        // `middle`. Here `a` is a multiple of 90, so 270 picks index 3, "W".
        ops.push_back(in_front(Text{middle - Point{height, height} / 2.0, kier[a / 90], height}));
    }
    return ops;
}

Ops paths(const Sky& sky, const SolarDay& day) {
    Ops ops;
    for (const double decl : {axial_tilt, 0.0, -axial_tilt}) {
        // A path below the horizon adds nothing. At latitude 70 the December noon stands at 90 -
        // 70 - 23.45 = -3.45 degrees, so that curve is left out.
        if (const auto path = sky._sciezka({day.phi, decl})) ops.push_back(in_grid(*path));
    }
    if (const auto path = sky._sciezka(day)) ops.push_back(in_front(*path));
    return ops;
}

Ops hour_labels(const Sky& sky, const SolarDay& day) {
    Ops ops;
    for (int hour = first_labelled_hour; hour <= last_labelled_hour; ++hour) {
        const SkyPosition sun = day.at_hour(hour);
        // `_rzut` would put a sun below the horizon outside the circle.
        if (sun.alt <= 0.0) continue;
        const Point at = sky._rzut(sun) + sky.R * Point{hour_offset, hour_offset};
        ops.push_back(in_front(Text{at, std::to_string(hour), sky.R * hour_height}));
    }
    return ops;
}

Op description(const Sky& sky, const std::string& text) {
    const Point at = sky.centre - Point{sky.R, sky.R} - Point{0.0, sky.R * description_gap};
    return in_front(Text{at, text, sky.R * description_height});
}

Ops _legenda(const Sky& sky, const std::vector<std::string>& rows) {
    const Point first = sky.centre + sky.R * Point{legend_left, 1.0};
    Ops ops;
    for (int i = 0; const std::string& row : rows) {
        // Rows run downwards from the top of the circle: with a radius of 500, each is 47.5 below
        // the last.
        const Point at{first.x, first.y - i++ * sky.R * legend_step};
        ops.push_back(in_front(Text{at, row, sky.R * legend_height}));
    }
    return ops;
}

}  // namespace

Point Sky::towards(double az, double distance) const {
    // Sine for x and cosine for y make the angle run clockwise from north: 90 degrees gives (1,
    // 0), to the right.
    return centre + distance * Point{std::sin(az), std::cos(az)};
}

Point Sky::_rzut(SkyPosition sun) const { return towards(sun.az, R * (pi / 2.0 - sun.alt) / (pi / 2.0)); }

std::optional<Polyline> Sky::_sciezka(const SolarDay& day) const {
    Polyline path;
    // Starting at midnight keeps the daylight samples in one unbroken run around noon. Both ends
    // are included, so a midnight sun gives a closed curve.
    for (int i = 0; i <= steps_a_day; ++i) {
        // At an equinox, 6 h and 18 h pass by rounding alone, and bring the path to the horizon.
        const SkyPosition sun = day.at_hour(24.0 * i / steps_a_day);
        if (sun.alt > 0.0) path.points.push_back(_rzut(sun));
    }
    if (path.points.size() < 2) return std::nullopt;
    return path;
}

Ops diagram(const Sky& sky, const SolarDay& day, const Captions& captions) {
    Ops ops = rings(sky);
    append(ops, azimuth_lines(sky));
    append(ops, paths(sky, day));
    append(ops, hour_labels(sky, day));
    ops.push_back(description(sky, captions.description));
    append(ops, _legenda(sky, captions.legend));
    return ops;
}

}  // namespace qorv::sun_path
