/*
 * Measures the user's selection into records and circles what it could not measure. _tryb_obiekty
 * opens the selected objects in turn and passes them to measure_object, which reads a typed entity
 * directly and an untyped one through COM. Objects that were opened but gave no record are
 * collected and marked after the loop, so the drawing is changed once the measuring is done.
 */
#include "takeoff/areas/objects.hpp"

#include <algorithm>

#include "binding/host/console.hpp"
#include "binding/host/curves.hpp"
#include "binding/host/database.hpp"
#include "binding/host/selection.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/sources.hpp"

namespace qorv::areas {
namespace {

constexpr int marker_colour = 1;
constexpr const char* marker_layer = "Defpoints";
constexpr double least_marker_radius = 1.0;

std::optional<Record> read_typed(const host::Entity& entity) {
    const auto size = typed_size(entity);
    const auto extents = host::if_offered([&] { return entity.extents(); });
    if (!size || !extents) return std::nullopt;
    return Record{.size = *size,
                  .centre = extents->centre(),
                  .layer = runtime::or_else([&] { return entity.layer(); }, ""),
                  .class_name = entity.class_name()};
}

double perimeter_through_com(const host::ComEntity& entity) {
    for (const char* property : {"Length", "Perimeter", "Circumference"}) {
        // An empty optional does not compare greater than 0.0, so a missing property is passed
        // over just like a zero.
        if (const auto length = entity.number(property); length > 0.0) return *length;
    }
    return 0.0;
}

std::optional<Record> read_through_com(const host::ComEntity& entity) {
    const auto area = entity.number("Area");
    const auto extents = entity.bounding_box();
    if (!area || !extents) return std::nullopt;
    return Record{.size = {*area, perimeter_through_com(entity)},
                  .centre = extents->centre(),
                  .layer = entity.text("Layer").value_or(""),
                  .class_name = entity.text("ObjectName").value_or("")};
}

/// Whatever reports an area above zero is measured, be it closed or not.
std::optional<Record> measure_object(host::Entity entity, const host::EntityName& name,
                                     takeoff::LazyCom& com) {
    const bool typed = entity.is_typed();
    auto record = typed ? read_typed(entity) : std::nullopt;
    // What is needed from the entity has been read by now; a typed entity that failed is left out
    // and not tried again through COM.
    entity.close();
    if (const auto automated = typed ? std::nullopt : com.find(name)) record = read_through_com(*automated);
    // Written as a negation so that a NaN area is refused too, which a test for <= 0.0 would let
    // through.
    if (!record || !(record->size.pole > 0.0)) return std::nullopt;

    if (record->layer.empty()) record->layer = "0";
    record->handle = host::_handle_z_en(name).value_or("");
    return record;
}

std::optional<Circle> marker_around(const host::ObjectId& id) {
    const auto extents = runtime::or_nothing([&] {
        const auto entity = host::open_entity(id, host::Mode::Read);
        return entity ? entity->extents() : std::nullopt;
    });
    if (!extents) return std::nullopt;
    // Half the longer side: extents of 40 by 10 give a radius of 20, while a point-like object
    // gets the least radius instead of a circle of zero size.
    const double radius = std::max(extents->width(), extents->height()) / 2.0;
    return Circle{extents->centre(), std::max(radius, least_marker_radius)};
}

void _zaznacz_pominiete(const std::vector<host::ObjectId>& oids) {
    if (oids.empty()) return;
    auto space = host::_otworz_model_space();
    if (!space) return;

    int drawn = 0;
    for (const host::ObjectId& id : oids) {
        const auto circle = marker_around(id);
        if (!circle) continue;
        host::Entity marker = host::_buduj(*circle);
        // If the colour or the layer cannot be set, the circle is still appended and counted.
        runtime::ignore_errors([&] { marker.set_colour(marker_colour); });
        runtime::ignore_errors([&] { marker.set_layer(marker_layer); });
        if (space->append(marker)) ++drawn;
    }
    if (drawn > 0) host::print(suite::T("pola.msg_pominiete_czerwono", drawn));
}

}  // namespace

std::optional<Size> typed_size(const host::Entity& entity) {
    const auto area = host::if_offered([&] { return host::enclosed_area(entity); });
    if (!area) return std::nullopt;
    return Size{*area, host::outline_length(entity).value_or(0.0)};
}

Takeoff _tryb_obiekty() {
    host::print(suite::T("pola.msg_zaznacz_obiekty"));
    const auto selection = host::select_entities();

    Takeoff result;
    std::vector<host::ObjectId> pominiete_oids;
    takeoff::LazyCom com("pola.msg_com_niedostepny_obiekty");
    for (const auto& name : selection) {
        const auto id = name ? name->id() : std::nullopt;
        auto entity = id ? host::open_entity(*id, host::Mode::Read) : std::nullopt;
        if (!entity) continue;
        if (auto record = measure_object(std::move(*entity), *name, com)) {
            result.rekordy.push_back(std::move(*record));
        } else {
            pominiete_oids.push_back(*id);
        }
    }
    // The difference also counts objects that could not be opened and so have no circle: of 5
    // selected with 3 measured and 1 unopened, 2 are left out and 1 can be marked.
    result.pominiete = static_cast<int>(selection.size() - result.rekordy.size());

    // An error while marking must not cost the user the measurements already made.
    runtime::ignore_errors([&] { _zaznacz_pominiete(pominiete_oids); });
    return result;
}

}  // namespace qorv::areas
