// What a measurement leaves in the drawing: labels and measuring lines.
#pragma once

#include <span>

#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

/// Gives the number of labels placed. Those with a source are linked to it.
int _wstaw_etykiety(std::span<const Measurement> etykiety, LabelStyle style);

/// Shows where a distance was taken: dashed, if the host allows.
void _rysuj_linie_pomiaru(Point3 a, Point3 b);

}  // namespace qorv::measure
