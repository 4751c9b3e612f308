// Points, parameters, lengths and areas of typed curves. What the host offers differs from class to class, so
// a query with an optional result gives nothing both when it is refused and, unless it says that it raises,
// when the class lacks it.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "binding/host/entity.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

/// The optional result of `query`, or nothing when the entity has no such call or rejects its arguments.
template <class Query>
std::invoke_result_t<Query> if_offered(Query&& query) {
    std::invoke_result_t<Query> result;
    const auto failure = runtime::attempt([&] { result = query(); });
    if (failure && !failure->is("AttributeError") && !failure->is("TypeError")) failure->rethrow();
    return result;
}

// A line.
Point3 start_point(const Entity& line);
Point3 end_point(const Entity& line);

// An arc or a circle. An arc runs counter-clockwise; angles are radians.
Point3 centre_of(const Entity& round);
double radius_of(const Entity& round);
double diameter_of(const Entity& circle);
double start_angle(const Entity& arc);
double end_angle(const Entity& arc);
double total_angle(const Entity& arc);
double arc_length(const Entity& arc);

// A lightweight polyline.
std::int64_t vertex_count(const Entity& polyline);
std::optional<Point3> vertex_at(const Entity& polyline, std::int64_t index);

/// Nothing when the host refuses any of them. Raises for an untyped entity, or one of another class.
std::optional<Points> polyline_vertices(const Entity& polyline);

// Any curve. The parameter of a polyline counts its sides: 1.5 is the middle of the second.
std::optional<double> start_parameter(const Entity& curve);
std::optional<double> end_parameter(const Entity& curve);
std::optional<double> distance_at(const Entity& curve, double parameter);
std::optional<Point3> point_at(const Entity& curve, double parameter);

/// The perimeter of a region or the length of a curve, by whichever call the class answers.
std::optional<double> outline_length(const Entity& entity);

bool is_closed(const Entity& curve);

/// An open curve is taken as closed. Raises for an entity whose class has no area.
std::optional<double> enclosed_area(const Entity& curve);

}  // namespace qorv::host
