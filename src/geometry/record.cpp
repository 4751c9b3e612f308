/*
 * Turns the group data of a line, circle, arc or polyline into one record of length, area, middle
 * and direction. fields_of collects the single-valued groups, measured picks the formula by type,
 * and record_of drops a record whose measures or middle are out of range. An unknown type, a
 * missing group and an overflow give the same empty result, so a caller can't tell them apart.
 */
#include "geometry/record.hpp"

#include <cmath>

#include "common/arithmetic.hpp"
#include "common/bulge.hpp"
#include "common/text.hpp"

namespace qorv::geometry {
namespace {

/// The groups that the four types use; a later one overrides an earlier one of its code.
struct Fields {
    std::string type;
    // Optional, so that an absent group differs from one that holds zero.
    std::optional<Point3> first;
    std::optional<Point3> second;
    std::optional<double> radius;
    std::optional<double> start;
    std::optional<double> end;
};

template <class Value>
void take(const Group& group, std::optional<Value>& field) {
    // A value of another type leaves the field as it was, empty or set by an earlier group.
    if (const auto* value = std::get_if<Value>(&group.value)) field = *value;
}

Fields fields_of(const Groups& groups) {
    Fields fields;
    for (const Group& group : groups) {
        const auto* text = std::get_if<std::string>(&group.value);
        switch (group.code) {
            // A type that is not text clears the field, and measured then finds no match.
            case 0: fields.type = text ? to_upper(*text) : ""; break;
            case 10: take(group, fields.first); break;
            case 11: take(group, fields.second); break;
            case 40: take(group, fields.radius); break;
            case 50: take(group, fields.start); break;
            case 51: take(group, fields.end); break;
            default: break;
        }
    }
    return fields;
}

std::optional<GeometryRecord> line_record(const Fields& line) {
    if (!line.first || !line.second) return std::nullopt;
    const Point from = line.first->plan();
    const Point to = line.second->plan();
    GeometryRecord record{.typ = line.type, .mid = midpoint(from, to), .kat = angle_of(to - from)};

    // The true length, as a typed line gives it; the label's place and direction stay in plan.
    const double length = std::hypot(distance(from, to), line.second->z - line.first->z);
    // A line too short to measure keeps its record, without len. From (0, 0, 0) to (3, 4, 12) len
    // is 13 and mid is (1.5, 2).
    if (length > bulge_tolerance) record.len = length;
    return record;
}

std::optional<GeometryRecord> circle_record(const Fields& circle) {
    // An empty optional compares below every number, so the negated test refuses a missing radius,
    // and NaN as well.
    if (!(circle.radius > bulge_tolerance)) return std::nullopt;
    const double r = *circle.radius;
    return GeometryRecord{.typ = circle.type,
                          .len = 2.0 * pi * r,
                          .area = pi * r * r,
                          .closed = true,
                          .mid = circle.first.value_or(Point3{}).plan()};
}

std::optional<GeometryRecord> arc_record(const Fields& arc) {
    if (!arc.radius || !arc.start || !arc.end) return std::nullopt;
    // Brings the difference into one turn for arcs that cross zero: from 350 to 10 degrees, -340
    // becomes 20.
    double sweep = floor_mod(*arc.end - *arc.start, 2.0 * pi);
    // Equal angles mean a full circle, not an empty arc.
    if (sweep <= bulge_tolerance) sweep = 2.0 * pi;

    GeometryRecord record{.typ = arc.type, .len = *arc.radius * sweep};
    // The middle lies on the arc itself, half the sweep on from the start. Without a centre it
    // stays absent, and the length still stands.
    if (arc.first) record.mid = arc.first->plan() + *arc.radius * direction(*arc.start + sweep / 2.0);
    return record;
}

std::optional<GeometryRecord> polyline_record(const BulgedPolyline& polyline) {
    if (polyline.vertices.size() < 2) return std::nullopt;
    GeometryRecord record{.typ = "LWPOLYLINE",
                          .len = poly_len(polyline),
                          .area = poly_area(polyline),
                          .closed = polyline.closed};
    // mid and kat are set together or both left absent.
    if (const auto half = poly_point_at_half(polyline)) {
        record.mid = half->at;
        record.kat = half->angle;
    }
    return record;
}

std::optional<GeometryRecord> measured(const Groups& groups) {
    const Fields fields = fields_of(groups);
    if (fields.type == "LINE") return line_record(fields);
    if (fields.type == "CIRCLE") return circle_record(fields);
    if (fields.type == "ARC") return arc_record(fields);
    // The groups are read afresh because Fields keeps one point of code 10, while a polyline
    // repeats that code for each vertex.
    if (fields.type == "LWPOLYLINE") return polyline_record(bulged_polyline(groups));
    return std::nullopt;
}

// Absence is legitimate, as for the area of a line, so only a number that is present can fail.
bool is_finite_or_absent(std::optional<double> value) { return !value || std::isfinite(*value); }

}  // namespace

std::optional<GeometryRecord> record_of(const Groups& groups) {
    auto record = measured(groups);
    // Finite data can still measure beyond any number, as a circle of radius 1e155 does in area, or lie
    // beyond it, as the middle of an arc can.
    if (record && !(is_finite_or_absent(record->len) && is_finite_or_absent(record->area) &&
                    (!record->mid || is_finite(*record->mid))))
        return std::nullopt;
    return record;
}

}  // namespace qorv::geometry
