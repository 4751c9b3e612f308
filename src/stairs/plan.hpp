// Straight flights in plan. The picked point is the lower corner of the first flight: whichever way it
// runs, its width and its turn lie on the side of larger y.
#pragma once

#include <optional>
#include <string>

#include "stairs/figure.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

struct PlanLayout {
    Ops ops;
    int n;       ///< the steps drawn, which may be more than were asked for
    int n_bieg;  ///< of them in the longest straight flight
    std::optional<double> spocznik;
    std::optional<double> s40;  ///< the width of a winder tread
};

/// `ang` is the direction of the first flight, in radians.
PlanLayout lay_out(const PlanOptions& p, double ang);

/// The layout with its description centred below it.
Figure plan_figure(Ops ops, std::string description, double tread);

/// The width, 40 cm from the newel, of each of the winders that share a quarter turn.
double winder_width(int winders);

/// The rectangle that a flight from `baza` towards `cursor` covers, in drawing coordinates.
Polyline footprint(Point baza, Point cursor, double run_len, double szer);

}  // namespace qorv::stairs
