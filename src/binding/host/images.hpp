// Raster images. A definition, filed in the drawing's image dictionary, names the file; an entity shows it.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "binding/host/database.hpp"

namespace qorv::host {

/// The status with which the host turned a call down, for a message to show.
struct Refusal {
    py::object status;
};

/// The lower-left corner of an image, and its whole bottom and left edges as vectors from there.
struct ImageFrame {
    Point origin;
    Point u;
    Point v;
};

class ImageDefinition : public Object {
public:
    /// A new definition that is in no drawing yet; nothing when the host cannot load the file.
    [[nodiscard]] static std::optional<ImageDefinition> load(std::string_view path);

    /// Files it under `name`, or while that is taken under `name` with "_2", "_3" and so on, and closes it.
    /// A drawing without an image dictionary gets one.
    [[nodiscard]] std::variant<ObjectId, Refusal> file_in(const Database& database, std::string_view name) &&;

private:
    explicit ImageDefinition(Object object) : Object(std::move(object)) {}
};

/// Shows a filed definition in model space. When the host refuses or raises, neither half an image nor the
/// definition stays in the drawing.
[[nodiscard]] bool place_image(const Database& database, const ObjectId& definition, const ImageFrame& frame);

/// By the name of its class, or by the type in its group data when it comes untyped. Neither casts the entity
/// nor looks into the image dictionary, which older host builds do not survive.
bool is_image(const Entity& entity);

}  // namespace qorv::host
