#include "binding/host/references.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::host {
namespace {

std::optional<PlacedBlock> as_placed_block(const ComEntity& entity) {
    if (!contains(entity.text("ObjectName").value_or(""), "BlockReference")) return std::nullopt;
    const auto name = entity.text("Name");
    const auto handle = entity.text("Handle");
    const auto at = entity.point("InsertionPoint");
    if (!name || !handle || !at) return std::nullopt;
    return PlacedBlock{*name, *at, entity.number("Rotation").value_or(0.0), *handle};
}

}  // namespace

std::optional<PlacedBlock> as_placed_block(const Entity& entity) {
    const auto definition = open_object(ObjectId(entity.call("blockTableRecord")), Mode::Read);
    const auto name = definition ? value_of(definition->call("getName")) : std::nullopt;
    if (!name) return std::nullopt;
    return PlacedBlock{runtime::to_text(*name), read_point(entity.call("position")),
                       runtime::or_else([&] { return runtime::real(entity.call("rotation")); }, 0.0)};
}

std::vector<PlacedBlock> placed_blocks(const Database& database) {
    std::vector<PlacedBlock> found;
    const auto space = database.model_space(Mode::Read);
    if (!space) return found;
    const bool walked = space->for_each_entity(Mode::Read, [&](const Entity& entity) {
        if (auto block = runtime::or_nothing([&] { return as_placed_block(entity); }))
            found.push_back(*block);
    });
    if (!walked) throw RuntimeError("nie mozna przejrzec przestrzeni modelu");
    return found;
}

std::vector<PlacedBlock> placed_blocks(const ComDocument& document) {
    std::vector<PlacedBlock> found;
    const py::object space = document.native().attr("ModelSpace");
    const auto count = runtime::to_int(space.attr("Count"));
    for (std::int64_t index = 0; index < count; ++index) {
        const auto read = [&] { return as_placed_block(ComEntity(space.attr("Item")(index))); };
        if (auto block = runtime::or_nothing(read)) found.push_back(*block);
    }
    return found;
}

bool _skasuj_com(const ComDocument& document, std::string_view handle) {
    return !runtime::attempt([&] { document.entity(handle).native().attr("Delete")(); });
}

bool _skasuj(const ObjectId& id) {
    const auto erase = [&] {
        auto entity = open_object(id, Mode::Write);
        return entity && entity->erase();
    };
    return runtime::or_else(erase, false);
}

Ucs _ucs(const Database& database) {
    const auto read = [&] {
        const py::object origin = api("QxGePoint3d")();
        const py::object x_axis = api("QxGeVector3d")();
        const py::object y_axis = api("QxGeVector3d")();
        if (!is_ok(database.native().attr("getUcs")(origin, x_axis, y_axis))) return Ucs{};
        return Ucs{read_point(origin), read_point(x_axis), read_point(y_axis)};
    };
    return runtime::or_else(read, {});
}

Entity new_reference(const ObjectId& definition, const Ucs& ucs, Point at) {
    Entity reference = new_reference(definition, ucs.to_world(at));
    runtime::ignore_errors([&] { reference.call("setNormal", vector3d(ucs.normal())); });
    runtime::ignore_errors([&] { reference.set_rotation(ucs.rotation()); });
    return reference;
}

}  // namespace qorv::host
