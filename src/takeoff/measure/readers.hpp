// The length of each kind of curve, and where its label belongs. A reader changes nothing, and gives nothing
// when there is no length to show.
#pragma once

#include <optional>
#include <string_view>

#include "binding/host/com.hpp"
#include "binding/host/entity.hpp"
#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

std::optional<Measurement> _op_linia(const host::Entity& line);

/// One label for the whole polyline, on its middle side.
std::optional<Measurement> _op_polilinia(const host::Entity& polyline);

std::optional<Measurement> _op_luk(const host::Entity& arc);
std::optional<Measurement> _op_okrag(const host::Entity& circle);
std::optional<Measurement> _op_splajn(const host::Entity& spline);

/// An untyped entity, labelled at the centre of its extents.
std::optional<Measurement> _op_com(const host::ComEntity& entity);

/// Any entity, without COM: through a curve view, or else from its group data.
std::optional<Measurement> _op_curve_cast(const host::Entity& entity, std::string_view handle);

}  // namespace qorv::measure
