// A plot's boundary as a surveyor describes it: numbered corners joined by straight sides.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/ops.hpp"
#include "symbols/boundary/options.hpp"

namespace qorv::boundary {

/// A polyline as the drawing holds it, in drawing units.
struct Outline {
    Points verts;  ///< at least two
    bool zamknieta;
    std::optional<double> pole;  ///< arcs included
};

/// From corner to corner, so the chord of an arc.
struct Side {
    std::size_t nr_od;  ///< corners are numbered from 1
    std::size_t nr_do;
    double dlugosc_m;
    double azymut_deg;  ///< clockwise from north, which is +y
};

struct Survey {
    Points corners;  ///< in drawing units, each once
    bool closed;     ///< also when the polyline merely ends where it began
    std::vector<Side> boki;
    double obwod_m = 0.0;
    std::optional<double> pole_m2;
};

Survey survey_of(const Outline& outline, const DrawingUnit& unit);

/// A length, a coordinate or an area: 1234,50.
std::string _fmt_dl(double v);

/// 137,1667g, 123,45° or 123°27'00".
std::string _fmt_azymut(double az_deg, AzimuthFormat format);

/// Starts at the middle of the side, just left of it, and never stands on its head.
Text side_label(const Survey& survey, const Side& side, const Options& options);

}  // namespace qorv::boundary
