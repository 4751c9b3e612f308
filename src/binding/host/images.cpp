/*
 * Loads raster image definitions, files them in the drawing's image dictionary and shows them in
 * model space. The order is fixed: `load` makes a definition, `file_in` consumes it and gives its
 * id, and place_image uses that id for a new entity. A failed placement takes back both the entity
 * and the definition. is_image recognises such entities afterwards, even when they come untyped.
 */
#include "binding/host/images.hpp"

#include <fmt/format.h>

#include <string>

#include "binding/host/api.hpp"
#include "binding/host/group_data.hpp"
#include "binding/host/names.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

ObjectId image_dictionary_id(const Database& database) {
    const py::object definitions = api("QxDbRasterImageDef");
    const ObjectId id(definitions.attr("imageDictionary")(database.native()));
    // A null id means that the drawing has no image dictionary yet. One is then created and its id
    // is asked for again.
    if (!id.is_null()) return id;
    definitions.attr("createImageDictionary")(database.native(), id.native());
    return ObjectId(definitions.attr("imageDictionary")(database.native()));
}

/// The dictionary opens as a plain object; its cast is the same open object, to be closed once.
std::optional<Object> as_dictionary(std::optional<Object> plain) {
    if (!plain) return std::nullopt;
    py::object cast = api("QxDbDictionary").attr("cast")(plain->native());
    if (cast.is_none()) return std::nullopt;
    // Ownership passes to the cast object. Without the release, two owners would close the same
    // dictionary. It comes after the None check, so that a failed cast leaves `plain` in charge of
    // closing.
    static_cast<void>(plain->release());
    return Object(std::move(cast));
}

std::string free_entry_name(const Object& dictionary, std::string_view wanted) {
    std::string name(wanted);
    // Counting starts at 2 because the bare name is the first: with "plan" and "plan_2" taken, the
    // result is "plan_3".
    for (int number = 2; runtime::truth(dictionary.call("has", name)); ++number)
        name = fmt::format("{}_{}", wanted, number);
    return name;
}

bool append_image(const Database& database, const ObjectId& definition, const ImageFrame& frame) {
    auto space = database.model_space(Mode::Write);
    if (!space) return false;

    // An image takes its definition only once it is in the drawing.
    Entity image = new_entity("QxDbRasterImage");
    // An image that was not appended is in no drawing, so there is nothing to erase on this path.
    if (!space->append(image)) return false;
    try {
        image.call("setImageDefId", definition.native());
        image.call("setOrientation", point3d(frame.origin), vector3d(at_height(frame.u)),
                   vector3d(at_height(frame.v)));
        image.call("setDisplayOpt", api("QxDbRasterImage").attr("ImageDisplayOpt").attr("kShow"), true);
    } catch (...) {
        // By now the image is in model space, so a failure in the setup has to erase it before the
        // error goes on.
        runtime::clean_up([&] { static_cast<void>(image.erase()); });
        throw;
    }
    return true;
}

}  // namespace

std::optional<ImageDefinition> ImageDefinition::load(std::string_view path) {
    ImageDefinition definition(Object(api("QxDbRasterImageDef")()));
    definition.call("setSourceFileName", path);
    // An ok status is not enough: the definition must also report that it is loaded.
    if (!is_ok(definition.call("load")) || !runtime::truth(definition.call("isLoaded"))) return std::nullopt;
    return definition;
}

std::variant<ObjectId, Refusal> ImageDefinition::file_in(const Database& database, std::string_view name) && {
    // Moving into a local ties the definition to this call, so it is closed on the refusal paths
    // as well as after filing.
    const Object definition = std::move(*this);
    // The host's whole answer is kept, because a refusal has to show the status in its first item.
    const py::object opened =
        api("qxdbOpenObject")(image_dictionary_id(database).native(), open_mode(Mode::Write));
    const auto dictionary = as_dictionary(take_opened(opened));
    if (!dictionary) return Refusal{runtime::item(opened, 0)};

    const py::object filed =
        dictionary->call("setAt", free_entry_name(*dictionary, name), definition.native());
    const auto id = value_of(filed);
    if (!id) return Refusal{runtime::item(filed, 0)};
    return ObjectId(*id);
}

bool place_image(const Database& database, const ObjectId& definition, const ImageFrame& frame) {
    try {
        if (append_image(database, definition, frame)) return true;
    } catch (...) {
        // The definition was filed before this call, so it is erased on both failure paths.
        // _skasuj does not raise, so the original error is the one that reaches the caller.
        _skasuj(definition);
        throw;
    }
    _skasuj(definition);
    return false;
}

bool is_image(const Entity& entity) {
    constexpr int type_group = 0;
    // A typed entity is settled by its class name alone. For an untyped one, the value under code
    // 0 has to be "IMAGE"; absent data or a name that cannot be had gives false.
    if (entity.is_typed()) return entity.class_name() == "QxDbRasterImage";
    // A host that cannot name the entity leaves it unrecognised, as the class name alone did.
    const auto name = runtime::or_nothing([&] { return EntityName::of(entity.id()); });
    return name && first_value<std::string>(group_data_if_any(*name), type_group) == "IMAGE";
}

}  // namespace qorv::host
