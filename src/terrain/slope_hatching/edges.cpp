/*
 * Turns a picked entity into points in plan. Its name is resolved to a handle, which serves two
 * readers: the native one, chosen by class name, and the COM one, tried when the first yields
 * fewer than two points. Both build arcs and circles with `arc_points`, so a curve gets the same
 * density by either way. Errors in either reader end as fewer or no points and do not reach the
 * caller.
 */
#include "terrain/slope_hatching/edges.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "binding/host/curves.hpp"
#include "common/arithmetic.hpp"

namespace qorv::slope_hatching {
namespace {

constexpr int n_luk = 48;  // pieces of an arc or a circle
constexpr std::int64_t steps_per_side = 6;
constexpr std::int64_t least_steps = 12;

Points arc_points(Point centre, double radius, double a0 = 0.0, double a1 = 2.0 * pi) {
    // An arc that passes the zero angle has its end below its start. From 350 to 10 degrees the
    // end becomes 370, a sweep of 20 degrees forward and not 340 backward.
    if (a1 < a0) a1 += 2.0 * pi;
    Points points;
    // The bound is inclusive: 48 pieces need 49 points, and the last one is the end of the arc.
    for (int i = 0; i <= n_luk; ++i) {
        points.push_back(centre + radius * direction(a0 + (a1 - a0) * (static_cast<double>(i) / n_luk)));
    }
    return points;
}

/// By parameter, which follows the bulges; failing that, the bare vertices.
void gather_polyline(const host::Entity& polyline, Points& points) {
    const std::int64_t n = host::vertex_count(polyline);
    if (n < 2) return;
    const bool closed = runtime::or_else([&] { return host::is_closed(polyline); }, false);
    // A closed polyline has one more side, from the last vertex back to the first. Four vertices
    // give 4 sides and 24 steps when closed, 3 sides and 18 steps when open.
    const std::int64_t sides = closed ? n : n - 1;
    const std::int64_t steps = std::max(steps_per_side * sides, least_steps);

    for (std::int64_t i = 0; i <= steps; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(steps);
        // The parameter runs from 0 to `sides`, one unit a side. `steps` is a multiple of `sides`,
        // so the vertices themselves are among the samples and corners are not cut off. A
        // parameter that gives no point is skipped.
        if (const auto p = host::point_at(polyline, static_cast<double>(sides) * share)) {
            points.push_back(p->plan());
        }
    }
    if (!points.empty()) return;
    for (std::int64_t i = 0; i < n; ++i) {
        if (const auto p = host::vertex_at(polyline, i)) points.push_back(p->plan());
    }
}

/// An error ends the reading; the points gathered before it are kept.
Points _native_pts(const host::Entity& ent) {
    Points points;
    runtime::ignore_errors([&] {
        const std::string kind = ent.class_name();
        if (kind == "QxDbPolyline") {
            gather_polyline(ent, points);
        } else if (kind == "QxDbLine") {
            points = {host::start_point(ent).plan(), host::end_point(ent).plan()};
        } else if (kind == "QxDbArc") {
            points = arc_points(host::centre_of(ent).plan(), host::radius_of(ent), host::start_angle(ent),
                                host::end_angle(ent));
        } else if (kind == "QxDbCircle") {
            points = arc_points(host::centre_of(ent).plan(), host::radius_of(ent));
        }
    });
    return points;
}

/// COM names no class here: an entity is taken for the first kind whose properties it has. Bulges are lost.
Points _com_pts(const host::ComEntity& entity) {
    if (auto [points, whole] = entity.vertices(); whole && points.size() >= 2) {
        const bool closed = entity.flag("Closed").value_or(false);
        // The closing side exists only as a flag, so the first vertex is repeated to draw it,
        // unless the list already ends there.
        if (closed && points.back() != points.front()) points.push_back(points.front());
        return points;
    }

    // Tried before the start and end points: an arc that offers those as well would otherwise be
    // read as its chord. Without both angles the curve is taken for a full circle.
    const auto centre = entity.point("Center");
    if (const auto radius = entity.number("Radius"); centre && radius) {
        const auto a0 = entity.number("StartAngle"), a1 = entity.number("EndAngle");
        return a0 && a1 ? arc_points(centre->plan(), *radius, *a0, *a1) : arc_points(centre->plan(), *radius);
    }

    const auto start = entity.point("StartPoint"), end = entity.point("EndPoint");
    if (!start || !end) return {};
    return {start->plan(), end->plan()};
}

}  // namespace

Points _sample_curve(const host::EntityName& en, const std::optional<host::ComDocument>& doc) {
    const auto handle = host::_handle_z_en(en);
    if (!handle || handle->empty()) return {};

    const auto read_natively = [&] {
        const auto id = host::_oid_z_handle(*handle);
        const auto entity = id ? host::open_entity(*id, host::Mode::Read) : std::nullopt;
        return entity ? _native_pts(*entity) : Points();
    };
    // One point is no curve, so a native reading that broke off that early also goes on to COM, as
    // does one that threw.
    if (Points points = runtime::or_else(read_natively, {}); points.size() >= 2) return points;

    if (!doc) return {};
    return runtime::or_else([&] { return _com_pts(doc->entity(*handle)); }, {});
}

}  // namespace qorv::slope_hatching
