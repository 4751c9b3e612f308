/*
 * Does the arithmetic of a measurement: the text of a length, the middle and direction of a
 * segment, and the angle at which a text stays readable. straight joins the first three into a
 * Measurement without a source.
 */
#include "takeoff/measure/measurement.hpp"

#include <fmt/format.h>

#include "common/arithmetic.hpp"
#include "common/ops.hpp"

namespace qorv::measure {

std::string length_text(double length) { return fmt::format("{:.3f}", require_finite(length)); }

Point3 _srodek(Point3 a, Point3 b) { return midpoint(a, b); }

double _kat_odcinka(Point3 a, Point3 b) { return angle_of(b.plan() - a.plan()); }

double _kat_czytelny(double kat) {
    // is_upside_down gets an angle already brought into one turn, and the second floor_mod keeps
    // the result there too. For example -160 degrees becomes 200, stands on its head and leaves as
    // 20.
    const double angle = floor_mod(kat, 2.0 * pi);
    return floor_mod(is_upside_down(angle) ? angle - pi : angle, 2.0 * pi);
}

Measurement straight(Point3 from, Point3 to) {
    const double length = distance(from, to);
    return {length, length_text(length), _srodek(from, to), _kat_odcinka(from, to)};
}

}  // namespace qorv::measure
