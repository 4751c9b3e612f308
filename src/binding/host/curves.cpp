/*
 * Reads geometry from the host's curve objects and turns the answers into plain numbers and
 * points. The short getters call straight through, so an entity without the call raises. Queries
 * with an optional result check the host's status, and those that run inside `if_offered` also
 * take a missing call as no answer. Point queries hand the host a fresh point to fill, and
 * outline_length tries several number queries in turn to suit different classes.
 */
#include "binding/host/curves.hpp"

#include "binding/host/api.hpp"

namespace qorv::host {
namespace {

/// A call that answers (status, number).
template <class... Arguments>
std::optional<double> queried_number(const Entity& entity, const char* method, Arguments... arguments) {
    // There are two ways to nothing here: a refusing status, which `value_of` turns into an empty
    // result, and an AttributeError or TypeError, which `if_offered` absorbs. Other errors go on
    // to the caller.
    return if_offered([&]() -> std::optional<double> {
        const auto value = value_of(entity.call(method, arguments...));
        if (!value) return std::nullopt;
        return runtime::real(*value);
    });
}

/// A call that fills a point and answers a status.
template <class Position>
std::optional<Point3> filled_point(const Entity& entity, const char* method, Position position) {
    // This helper does not absorb a missing call. The caller decides: vertex_at and point_at wrap
    // it in `if_offered`, while polyline_vertices lets the error through.
    const py::object point = api("QxGePoint3d")();
    if (!is_ok(entity.call(method, position, point))) return std::nullopt;
    return read_point(point);
}

}  // namespace

Point3 start_point(const Entity& line) { return read_point(line.call("startPoint")); }
Point3 end_point(const Entity& line) { return read_point(line.call("endPoint")); }

Point3 centre_of(const Entity& round) { return read_point(round.call("center")); }
double radius_of(const Entity& round) { return runtime::to_float(round.call("radius")); }
double diameter_of(const Entity& circle) { return runtime::to_float(circle.call("diameter")); }
double start_angle(const Entity& arc) { return runtime::to_float(arc.call("startAngle")); }
double end_angle(const Entity& arc) { return runtime::to_float(arc.call("endAngle")); }
double total_angle(const Entity& arc) { return runtime::to_float(arc.call("totalAngle")); }
double arc_length(const Entity& arc) { return runtime::to_float(arc.call("length")); }

std::int64_t vertex_count(const Entity& polyline) { return runtime::to_int(polyline.call("numVerts")); }

std::optional<Point3> vertex_at(const Entity& polyline, std::int64_t index) {
    return if_offered([&] { return filled_point(polyline, "getPointAt", index); });
}

std::optional<Points> polyline_vertices(const Entity& polyline) {
    Points vertices;
    const std::int64_t count = vertex_count(polyline);
    for (std::int64_t index = 0; index < count; ++index) {
        const auto vertex = filled_point(polyline, "getPointAt", index);
        // One refused vertex discards the whole list, so a caller never gets an outline with a
        // corner missing. A polyline with no vertices gives an empty list, which is different from
        // nothing.
        if (!vertex) return std::nullopt;
        vertices.push_back(vertex->plan());
    }
    return vertices;
}

std::optional<double> start_parameter(const Entity& curve) { return queried_number(curve, "getStartParam"); }
std::optional<double> end_parameter(const Entity& curve) { return queried_number(curve, "getEndParam"); }

std::optional<double> distance_at(const Entity& curve, double parameter) {
    return queried_number(curve, "getDistAtParam", parameter);
}

std::optional<Point3> point_at(const Entity& curve, double parameter) {
    return if_offered([&] { return filled_point(curve, "getPointAtParam", parameter); });
}

std::optional<double> outline_length(const Entity& entity) {
    // The tests ask whether there is a value, not whether it is above zero, so a perimeter of 0 is
    // returned and ends the search.
    if (const auto perimeter = queried_number(entity, "getPerimeter")) return perimeter;
    // The distance at the end parameter is the whole length. For a polyline with four sides, whose
    // parameter counts sides from 0, that is the distance at 4.
    if (const auto end = end_parameter(entity)) {
        if (const auto length = distance_at(entity, *end)) return length;
    }
    return queried_number(entity, "length");
}

bool is_closed(const Entity& curve) { return runtime::truth(curve.call("isClosed")); }

std::optional<double> enclosed_area(const Entity& curve) {
    // Called without `if_offered`, so that a class without an area raises, while an area that the
    // host refuses to compute gives nothing.
    const auto area = value_of(curve.call("getArea"));
    if (!area) return std::nullopt;
    return runtime::real(*area);
}

}  // namespace qorv::host
