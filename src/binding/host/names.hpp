// The three ways to name an entity: the editor's entity name, the object id and the handle, which alone
// lasts from one opening of a drawing to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "binding/host/object.hpp"

namespace qorv::host {

class EntityName {
public:
    /// An empty name, for the host to fill.
    EntityName();
    explicit EntityName(py::object name) : name_(std::move(name)) {}

    /// Nothing when no entity of the working drawing has that handle.
    static std::optional<EntityName> from_handle(std::string_view handle);

    /// The name of an object of the working drawing, as the host gives it for an id; nothing when it cannot.
    static std::optional<EntityName> of(const ObjectId& id);

    std::optional<ObjectId> id() const;

    const py::object& native() const { return name_; }

private:
    py::object name_;
};

/// Never raises.
std::optional<std::string> _handle_z_en(const EntityName& name);

/// Never raises.
std::optional<ObjectId> _oid_z_handle(std::string_view handle);

}  // namespace qorv::host
