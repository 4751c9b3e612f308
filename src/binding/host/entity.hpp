// What every entity offers, typed or not, and the making of entities from drawing operations.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "binding/host/object.hpp"
#include "common/ops.hpp"

namespace qorv::host {

inline constexpr int colour_by_layer = 256;

class Entity : public Object {
public:
    explicit Entity(Object object) : Object(std::move(object)) {}

    /// False for an entity of a loaded drawing whose class the host's binding cannot tell. Such an entity
    /// answers only the calls of this class; its geometry is read from group data or through COM.
    bool is_typed() const { return class_name() != "QxDbEntity"; }

    std::optional<Box> extents() const;
    std::string layer() const { return runtime::to_text(call("layer")); }

    void set_layer(std::string_view name) { call("setLayer", name); }
    void set_colour(int index) { call("setColorIndex", index); }

    /// Of a text or a block reference.
    void set_rotation(double angle);
};

/// A new entity of a host class, for the binding's own files.
Entity new_entity(const char* class_name, const py::tuple& arguments = py::tuple());

/// A new entity that is in no drawing yet.
Entity _buduj(const Op& op);

/// The same for a line in space.
Entity new_line(Point3 from, Point3 to);

/// The same for a point at height 0, whose look is left to the drawing's point style.
Entity new_point(Point at);

/// Opens by qxdbOpenQxDbEntity, which may give the entity untyped.
[[nodiscard]] std::optional<Entity> open_entity(const ObjectId& id, Mode mode);

/// Opens by qxdbOpenObject, which gives the entity in its own class.
[[nodiscard]] std::optional<Entity> open_object(const ObjectId& id, Mode mode);

/// Erases an object that is not open. True when it was erased; never raises.
bool _skasuj(const ObjectId& id);

}  // namespace qorv::host
