// The ticks that mark a slope in plan: hung from its upper edge towards the lower one, long and short in
// turn.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "common/point.hpp"

namespace qorv::slope_ticks {

/// A point every `odstep` along a polyline of at least two points, and its end. The spacing, which is above
/// zero, runs on across vertices. A polyline shorter than one spacing gives its first point alone.
Points resample_luk(std::span<const Point> poly, double odstep);

/// Of equally near points, the one on the earliest segment. Nothing for an empty polyline.
std::optional<Point> najblizszy_na_polilinii(Point pt, std::span<const Point> poly);

struct TickLengths {
    double frac_krotka = 0.45;          ///< a short tick's share of the full length
    std::optional<double> dlugosc_max;  ///< a cap on the full length
};

struct Tick {
    std::size_t sample;  ///< where it starts
    Point end;
};

/// A tick from each sample of the upper edge towards the nearest point of `dol`, long from the even ones.
/// A sample that lies on `dol` has none.
std::vector<Tick> generuj_kreski(std::span<const Point> samples, std::span<const Point> dol,
                                 const TickLengths& lengths);

}  // namespace qorv::slope_ticks
