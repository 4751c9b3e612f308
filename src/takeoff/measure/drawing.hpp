// What a measurement leaves in the drawing: labels and measuring lines.
#pragma once

#include <span>

#include "binding/suite/reactive.hpp"
#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

/// Gives the number of labels placed. Those with a source are linked to it.
int _wstaw_etykiety(std::span<const Measurement> etykiety, LabelStyle style);

/// Shows where a distance was taken: dashed, if the host allows.
void _rysuj_linie_pomiaru(Point3 a, Point3 b);

/// Measures a label's source again and rewrites the label in place; false leaves it as it was.
bool _recompute(const host::ObjectId& label, const suite::Handles& handles,
                const suite::LinkParameters& params);

}  // namespace qorv::measure
