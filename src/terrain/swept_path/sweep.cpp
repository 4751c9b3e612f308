#include "terrain/swept_path/sweep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "terrain/polylines.hpp"
#include "terrain/swept_path/path.hpp"

namespace qorv::swept_path {
namespace {

struct Tractrix {
    Points track;
    Points headings;  ///< unit vectors from the towed axle to the point that tows it
};

/// An axle towed at the distance `L`: at each step it moves straight towards the point that tows it.
Tractrix _slad_traktrix(std::span<const Point> F, double L) {
    Tractrix towed;
    Point axle = F[0] - L * _tan(F, 0);
    for (const Point leader : F) {
        const Point heading = _norm(leader - axle);
        axle = leader - L * heading;
        towed.track.push_back(axle);
        towed.headings.push_back(heading);
    }
    return towed;
}

Corners body_corners(Point front_axle, Point rear_axle, Point heading, const Unit& unit) {
    const Point nose = front_axle + unit.FO * heading;
    const Point tail = rear_axle - unit.RO * heading;
    const Point side = (unit.szer / 2.0) * left_normal(heading);
    return {.fl = nose + side, .fr = nose - side, .rl = tail + side, .rr = tail - side};
}

struct Apex {
    std::size_t station;
    double offset;
};

/// The first point of `track`, from the station `first` on, that lies farthest from the front axle's track.
Apex farthest_point(std::span<const Point> track, std::span<const Point> front, std::size_t first = 0) {
    // An axle starts behind the path. Its way up to the path's start is a run-in, not off-tracking.
    Points guide{track.front()};
    guide.insert(guide.end(), front.begin(), front.end());
    const std::size_t segments = guide.size() - 1;

    // A point cannot be the farthest once any segment is as near to it as the record, and the likeliest
    // segment to show that is the one that did so for the point before.
    std::size_t apex = first, j = 0;
    double record = -1.0;
    for (std::size_t i = first; i < track.size(); ++i) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t tried = 0; tried < segments; ++tried) {
            nearest = std::min(nearest, terrain::squared_gap(track[i], guide[j], guide[j + 1]));
            if (nearest <= record) break;
            if (++j == segments) j = 0;
        }
        if (nearest > record) {
            record = nearest;
            apex = i;
        }
    }
    return {apex, std::sqrt(record)};
}

double _off_track(std::span<const Point> slad, std::span<const Point> front) {
    return farthest_point(slad, front).offset;
}

}  // namespace

double default_step(double L) { return std::max(L / 10.0, 0.2); }

Sweep swept(Points front, const Unit& unit, const std::optional<Trailer>& trailer) {
    auto [rear, headings] = _slad_traktrix(front, unit.L);
    Sweep sweep{.front = std::move(front), .rear = std::move(rear)};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        sweep.rogi.push_back(body_corners(sweep.front[i], sweep.rear[i], headings[i], unit));
    }
    sweep.off_tracking = _off_track(sweep.rear, sweep.front);
    if (!trailer) return sweep;

    auto& [hitch, rear2] = sweep.czlon.emplace();
    for (std::size_t i = 0; i < headings.size(); ++i) {
        hitch.push_back(sweep.rear[i] - trailer->hitch * headings[i]);
    }
    rear2 = _slad_traktrix(hitch, trailer->L2).track;
    sweep.off_tracking = std::max(sweep.off_tracking, _off_track(rear2, sweep.front));
    return sweep;
}

std::size_t _apex_index(const Sweep& sweep, double L, double krok) {
    if (sweep.rear.empty()) throw IndexError();
    const auto last = static_cast<double>(sweep.rear.size() - 1);
    const double skip = std::clamp(std::trunc(divide(2.0 * L, krok)) + 1.0, 0.0, last);
    return farthest_point(sweep.rear, sweep.front, static_cast<std::size_t>(to_integer(skip))).station;
}

}  // namespace qorv::swept_path
