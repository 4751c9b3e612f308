/*
 * Reads one entity into a Measurement: length, text, label point and angle. Each reader gives
 * nothing when it finds no usable length. What the host computes along the curve is preferred, and
 * chords, radius and angles stand in where it gives none. The last two readers do without a known
 * type, one by COM property names, the other by a downcast or a geometry record. No reader sets
 * `source`, so a caller that wants a linked label has to fill it in.
 */
#include "takeoff/measure/readers.hpp"

#include <cmath>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "binding/host/curves.hpp"
#include "binding/suite/downcast.hpp"
#include "binding/suite/entity_geometry.hpp"
#include "binding/suite/texts.hpp"
#include "common/arithmetic.hpp"

namespace qorv::measure {
namespace {

/// A spline's direction is taken across this part of its parameter range, each way from the middle.
constexpr double tangent_step = 0.001;

// The perimeter wording for a closed curve goes into the text alone; `length` stays the plain
// number.
Measurement along_curve(double length, bool closed, Point3 at, double angle) {
    const std::string text = length_text(length);
    return {length, closed ? suite::T("pomiar.etyk_obwod", text) : text, at, angle};
}

// Both distances are measured along the curve, so 12 at `first` and 20 at `last` give 8. The
// negated comparison refuses NaN together with an empty or reversed stretch.
std::optional<double> length_between(const host::Entity& curve, double first, double last) {
    const auto from = host::distance_at(curve, first);
    const auto to = host::distance_at(curve, last);
    if (!from || !to || !(*to > *from)) return std::nullopt;
    return *to - *from;
}

/// A side of a polyline; the host may refuse either of its ends.
struct Side {
    double parameter;  ///< at its start
    std::optional<Point3> from;
    std::optional<Point3> to;

    bool has_chord() const { return from && to; }
};

// A vertex that the host refuses keeps its empty place, so that index i remains the parameter at
// which side i starts. When closed, 4 vertices become 5 entries and 4 sides, the last one leading
// from vertex 3 back to 0. front() needs at least one vertex, which the count check in
// _op_polilinia ensures.
std::vector<Side> sides_of(const host::Entity& polyline, std::int64_t count, bool closed) {
    std::vector<std::optional<Point3>> vertices;
    for (std::int64_t i = 0; i < count; ++i) vertices.push_back(host::vertex_at(polyline, i));
    if (closed) vertices.push_back(vertices.front());

    std::vector<Side> sides;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
        sides.push_back({static_cast<double>(i), vertices[i], vertices[i + 1]});
    return sides;
}

/// Along the curve, so that a bulge counts; the chord is the next best.
double side_length(const host::Entity& polyline, const Side& side) {
    // One side spans 1.0 of the parameter, so side 2 is measured from 2.0 to 3.0. A side with
    // neither a curve length nor a chord adds 0 to the total.
    if (const auto length = length_between(polyline, side.parameter, side.parameter + 1.0)) return *length;
    return side.has_chord() ? distance(*side.from, *side.to) : 0.0;
}

Point3 side_middle(const host::Entity& polyline, const Side& side) {
    // Half a parameter on lies on the arc of a bulged side, whereas the middle of the chord would
    // lie off the curve.
    if (const auto on_curve = host::point_at(polyline, side.parameter + 0.5)) return *on_curve;
    return side.has_chord() ? _srodek(*side.from, *side.to) : side.from.value_or(Point3{});
}

// The first property that yields a number wins, even when that number is 0, so the order of the
// names matters.
std::optional<double> _com_val(const host::ComEntity& entity, std::initializer_list<const char*> properties) {
    for (const char* property : properties) {
        if (const auto value = entity.number(property)) return value;
    }
    return std::nullopt;
}

/// Enough of an entity's points to turn its label by.
Points _com_pary_xy(const host::ComEntity& entity) {
    Points points;
    // Read as x, y pairs, hence the even count and the minimum of 4 numbers for two points.
    // Anything else falls back to the two ends. The result has at least two points or none, and
    // _op_com relies on that.
    const auto values = entity.numbers("Coordinates");
    if (values && values->size() >= 4 && values->size() % 2 == 0) {
        for (std::size_t i = 0; i < values->size(); i += 2)
            points.push_back({(*values)[i], (*values)[i + 1]});
        return points;
    }
    const auto start = entity.point("StartPoint");
    const auto end = entity.point("EndPoint");
    return start && end ? Points{start->plan(), end->plan()} : Points{};
}

}  // namespace

std::optional<Measurement> _op_linia(const host::Entity& line) {
    const Measurement measurement = straight(host::start_point(line), host::end_point(line));
    return measurement.length > 0.0 ? std::optional(measurement) : std::nullopt;
}

std::optional<Measurement> _op_polilinia(const host::Entity& polyline) {
    const std::int64_t count = host::vertex_count(polyline);
    // With two vertices there is at least one side, which the indexing of the middle side needs.
    if (count < 2) return std::nullopt;
    const bool closed = host::is_closed(polyline);
    const std::vector<Side> sides = sides_of(polyline, count, closed);

    double total = 0.0;
    for (const Side& side : sides) total += side_length(polyline, side);
    if (total <= 0.0) return std::nullopt;

    // The middle by count, not by length: 4 sides give index 2, a single side gives 0. The chord's
    // angle also suits a bulged side, since an arc runs parallel to its chord at its middle.
    const Side& middle = sides[sides.size() / 2];
    const double angle = middle.has_chord() ? _kat_odcinka(*middle.from, *middle.to) : 0.0;
    return along_curve(total, closed, side_middle(polyline, middle), angle);
}

std::optional<Measurement> _op_luk(const host::Entity& arc) {
    const Point3 centre = host::centre_of(arc);
    const double radius = host::radius_of(arc);
    const double start = host::start_angle(arc);
    const double end = host::end_angle(arc);

    // The 0.0 given on failure leads to the calculation from the two angles. floor_mod handles an
    // arc across zero: from 350 to 10 degrees, -340 becomes 20.
    double sweep = runtime::or_else([&] { return host::total_angle(arc); }, 0.0);
    if (sweep <= 0.0) sweep = floor_mod(end - start, 2.0 * pi);
    double length = runtime::or_else([&] { return host::arc_length(arc); }, 0.0);
    if (length <= 0.0) length = radius * sweep;
    // From 0 to 2 pi, floor_mod has made the sweep 0 and radius * sweep is 0 as well. The plain
    // difference of the angles still gives 2 pi * radius.
    if (length <= 0.0) length = std::abs(end - start) * radius;  // a full turn
    if (length <= 0.0) return std::nullopt;

    // The label sits on the arc at half the sweep, and the tangent there is a quarter turn
    // further. From 0 with a sweep of 90 degrees, the point is at 45 and the angle is 135, which
    // label_rotation later makes readable.
    const double middle = start + sweep / 2.0;
    const Point3 at = at_height(centre.plan() + radius * direction(middle), centre.z);
    return Measurement{length, length_text(length), at, middle + pi / 2.0};
}

std::optional<Measurement> _op_okrag(const host::Entity& circle) {
    const Point3 centre = host::centre_of(circle);
    const double radius = host::radius_of(circle);
    const double length = 2.0 * pi * radius;
    if (length <= 0.0) return std::nullopt;

    // The text carries both figures: radius 5 gives 31.416 and 10.000. The angle stays 0, as a
    // circle has no direction to follow.
    const double diameter = runtime::or_else([&] { return host::diameter_of(circle); }, 2.0 * radius);
    return Measurement{length, suite::T("pomiar.etyk_okrag", length_text(length), length_text(diameter)),
                       centre};
}

std::optional<Measurement> _op_splajn(const host::Entity& spline) {
    const auto first = host::start_parameter(spline);
    const auto last = host::end_parameter(spline);
    if (!first || !last || *last <= *first) return std::nullopt;

    const double middle = std::midpoint(*first, *last);
    const auto length = length_between(spline, *first, *last);
    // The point is asked for once there is a length, so the one test of `at` below covers both,
    // and dereferencing `length` after it is valid.
    const auto at = length ? host::point_at(spline, middle) : std::nullopt;
    if (!at) return std::nullopt;

    // For parameters from 0 to 10 the step is 0.01, and the direction is taken from 4.99 to 5.01.
    // If either point is missing, the label lies level.
    const double step = (*last - *first) * tangent_step;
    const auto before = host::point_at(spline, middle - step);
    const auto after = host::point_at(spline, middle + step);
    return Measurement{*length, length_text(*length), *at,
                       before && after ? _kat_odcinka(*before, *after) : 0.0};
}

std::optional<Measurement> _op_com(const host::ComEntity& entity) {
    const auto length = _com_val(entity, {"Length", "Perimeter", "ArcLength", "Circumference"});
    // An empty optional compares below every number, so this one test refuses a missing length as
    // well as zero, a negative or NaN.
    if (!(length > 0.0)) return std::nullopt;

    const Point centre = entity.bounding_box().value_or(Box{}).centre();
    Measurement measurement{*length, length_text(*length), at_height(centre)};
    if (const Points points = _com_pary_xy(entity); !points.empty()) {
        // Picks the segment at the middle of the list: 5 points give 2 and 3, two points give 0
        // and 1. With at least two points, middle + 1 stays in range.
        const std::size_t middle = (points.size() - 1) / 2;
        measurement.angle = angle_of(points[middle + 1] - points[middle]);
    }
    return measurement;
}

std::optional<Measurement> _op_curve_cast(const host::Entity& entity, std::string_view handle) {
    // Once the downcast yields a curve its answer is final: without a length or a middle there is
    // no measurement. The lookup by handle is reached when the module is absent or gives no curve.
    if (const auto curve = suite::has_downcast_module() ? suite::as_curve(entity) : std::nullopt) {
        const double length = curve->length().value_or(0.0);
        const auto middle = length != 0.0 ? curve->middle() : std::nullopt;
        if (!middle) return std::nullopt;
        return along_curve(length, curve->is_closed(), middle->at, middle->angle);
    }
    // A lookup that raises counts as no record. The length and the middle can each be missing, and
    // a missing length is treated like 0.
    const auto record = runtime::or_nothing([&] { return suite::geom_z_handle(handle); });
    if (!record || record->len.value_or(0.0) == 0.0 || !record->mid) return std::nullopt;
    return along_curve(*record->len, record->closed, at_height(*record->mid), record->kat);
}

}  // namespace qorv::measure
