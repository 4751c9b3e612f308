/*
 * Converts between entity names, object ids and handles. In the EntityName methods the host fills
 * an empty object passed to it, which is returned only when the status is good. The two free
 * functions build on these and on the entity's data, and turn errors into nothing.
 */
#include "binding/host/names.hpp"

#include "binding/host/api.hpp"
#include "binding/host/group_data.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

EntityName::EntityName() : name_(api("qds_name")()) {}

std::optional<EntityName> EntityName::from_handle(std::string_view handle) {
    EntityName name;
    if (!is_normal(api("qxdbHandEnt")(handle, name.native()))) return std::nullopt;
    return name;
}

std::optional<EntityName> EntityName::of(const ObjectId& id) {
    EntityName name;
    if (!is_ok(api("qxdbGetQdsName")(name.native(), id.native()))) return std::nullopt;
    return name;
}

std::optional<ObjectId> EntityName::id() const {
    ObjectId id(api("QxDbObjectId")());
    if (!is_ok(api("qxdbGetObjectId")(id.native(), name_))) return std::nullopt;
    return id;
}

std::optional<std::string> _handle_z_en(const EntityName& name) {
    // The handle is the first value under group 5 of the entity's data.
    return runtime::or_nothing([&] { return first_value<std::string>(group_data(name), 5); });
}

std::optional<ObjectId> _oid_z_handle(std::string_view handle) {
    return runtime::or_nothing([&] {
        // Goes from handle to entity name to id, and a failure at either step gives nothing.
        const auto name = EntityName::from_handle(handle);
        return name ? name->id() : std::nullopt;
    });
}

}  // namespace qorv::host
