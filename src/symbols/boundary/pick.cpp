/*
 * Lets the user pick a boundary and reads its vertices, closure and area into an Outline. A typed
 * entity is read through the host's binding; an untyped one through its DXF group data, and
 * failing that through COM. Each route refuses fewer than two vertices, which is what the survey
 * relies on. The entity's handle is returned beside the outline and also serves as the key for the
 * COM lookup.
 */
#include "symbols/boundary/pick.hpp"

#include <fmt/format.h>

#include "binding/host/com.hpp"
#include "binding/host/console.hpp"
#include "binding/host/curves.hpp"
#include "binding/host/group_data.hpp"
#include "binding/host/selection.hpp"
#include "common/bulge.hpp"
#include "common/text.hpp"

namespace qorv::boundary {
namespace {

// DXF group codes: 0 holds the entity's type, 10 a point, which in a LWPOLYLINE is a vertex.
constexpr int type_group = 0;
constexpr int vertex_group = 10;

std::optional<Outline> _wierzcholki_natywne(const host::Entity& entity) {
    const auto verts = host::if_offered([&] { return host::polyline_vertices(entity); });
    // Vertices are indispensable, while the rest may be missing: an unknown closure counts as open
    // and an unknown area stays empty.
    if (!verts || verts->size() < 2) return std::nullopt;
    const auto closed = host::if_offered([&] { return std::optional(host::is_closed(entity)); });
    return Outline{*verts, closed.value_or(false),
                   host::if_offered([&] { return host::enclosed_area(entity); })};
}

/// Two vertices have an area only when an arc joins them.
std::optional<double> _pole_shoelace(BulgedPolyline polyline) {
    // Works on a copy, so the caller's bulges survive. The caller has already made sure that there
    // is a last vertex.
    if (!polyline.closed) polyline.vertices.back().bulge = 0.0;  // no side starts there
    const auto area = poly_area(polyline);
    // From three vertices on a missing area becomes zero, so the tables show 0,00 and not a gap.
    return polyline.vertices.size() < 3 ? area : area.value_or(0.0);
}

std::optional<Outline> _wierzcholki_dxf(const Groups& groups) {
    const BulgedPolyline polyline = bulged_polyline(groups);
    if (polyline.vertices.size() < 2) return std::nullopt;
    // The area is taken while the bulges are still at hand; the outline keeps bare points, from
    // which the arcs could not be recovered.
    Outline outline{.zamknieta = polyline.closed, .pole = _pole_shoelace(polyline)};
    for (const BulgedVertex& vertex : polyline.vertices) outline.verts.push_back(vertex.at);
    return outline;
}

void report_unreadable_vertex(const host::EntityName& name) {
    // The message is a mere diagnosis, so an error while composing it must not keep the caller
    // from trying COM.
    runtime::ignore_errors([&] {
        const auto value = host::first_unreadable(name, vertex_group);
        if (!value) return;
        const std::string diag = value->type.empty() ? "resval nieodczytywalny"
                                                     : fmt::format("typ={} repr={}", value->type,
                                                                   first_characters(value->shown, 80));
        host::print(fmt::format("\n  (diag DXF grupa10: grp10 {} — wklej to do zgloszenia)", diag));
    });
}

std::optional<Outline> _wierzcholki_com(const host::ComEntity& entity) {
    const Points verts = entity.vertices().points;
    if (verts.size() < 2) return std::nullopt;
    return Outline{verts, entity.flag("Closed").value_or(false), entity.number("Area")};
}

std::optional<host::ComEntity> find_through_com(const std::string& handle, std::string_view typ_dxf) {
    std::optional<host::ComDocument> doc;
    if (const auto failure = runtime::attempt([&] { doc = host::_polacz_com(); })) {
        host::print(fmt::format("\n  (COM niedostepny ({}) — sprawdz pywin32.)", failure->message()));
    }
    // Reached also after a failed connection, which has printed its reason and left doc empty.
    // Without a handle there is nothing to look up.
    if (!doc || handle.empty()) return std::nullopt;

    std::optional<host::ComEntity> entity;
    if (const auto failure = runtime::attempt([&] { entity = doc->entity(handle); })) {
        host::print(fmt::format("\n  (Zapisana polilinia nieczytelna przez COM. typ={} handle={} blad={})",
                                typ_dxf.empty() ? "?" : typ_dxf, handle, failure->message()));
    }
    return entity;
}

std::optional<Outline> read_untyped(const host::EntityName& name, const std::string& handle) {
    // Unreadable group data becomes an empty list and so an empty type. That type still takes the
    // polyline branch, finds no vertices, prints the diagnosis if there is one, and goes on to
    // COM.
    const Groups groups = runtime::or_else([&] { return host::group_data(name); }, {});
    const std::string typ_dxf = first_value<std::string>(groups, type_group).value_or("");

    // Other entities have points under the same code that are no corners, such as a hatch's elevation.
    if (typ_dxf == "LWPOLYLINE" || typ_dxf.empty()) {
        if (auto outline = _wierzcholki_dxf(groups)) return outline;
        report_unreadable_vertex(name);
    }
    const auto entity = find_through_com(handle, typ_dxf);
    return entity ? _wierzcholki_com(*entity) : std::nullopt;
}

}  // namespace

std::optional<Picked> _wskaz_granice() {
    const auto name = host::pick_entity("\nWskaz zamknieta polilinie granicy dzialki: ");
    if (!name) return std::nullopt;
    const auto handle = host::_handle_z_en(*name);
    const auto id = name->id();
    auto entity = id ? host::open_entity(*id, host::Mode::Read) : std::nullopt;
    if (!entity) return std::nullopt;

    std::optional<Outline> outline;
    // The routes exclude each other: a typed entity without usable vertices is not tried again
    // through DXF or COM.
    if (entity->is_typed()) {
        outline = _wierzcholki_natywne(*entity);
    } else {
        // Closed before the other routes read the same entity by its name or handle.
        entity->close();
        outline = read_untyped(*name, handle.value_or(""));
    }
    if (!outline) return std::nullopt;
    return Picked{*outline, handle};
}

}  // namespace qorv::boundary
