/*
 * Collects the block references of model space as PlacedBlock values, either from an open database
 * or from a COM document. Each source has its own as_placed_block, and an entity that it cannot
 * read as a block is skipped without ending the walk. Only the COM path fills in the handle.
 */
#include "binding/host/references.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::host {
namespace {

std::optional<PlacedBlock> as_placed_block(const ComEntity& entity) {
    // A substring is enough, so any object name that contains BlockReference passes; an object
    // without a name does not.
    if (!contains(entity.text("ObjectName").value_or(""), "BlockReference")) return std::nullopt;
    const auto name = entity.text("Name");
    const auto handle = entity.text("Handle");
    const auto at = entity.point("InsertionPoint");
    // Name, handle and insertion point are required, while a missing rotation becomes 0 and a
    // missing layer an empty text.
    if (!name || !handle || !at) return std::nullopt;
    return PlacedBlock{*name, *at, entity.number("Rotation").value_or(0.0), *handle,
                       entity.text("Layer").value_or("")};
}

}  // namespace

std::optional<PlacedBlock> as_placed_block(const Entity& entity) {
    // An entity without this method raises here, and the walk in placed_blocks turns that into a
    // skip.
    const auto definition = open_object(ObjectId(entity.call("blockTableRecord")), Mode::Read);
    const auto name = definition ? value_of(definition->call("getName")) : std::nullopt;
    if (!name) return std::nullopt;
    // An error at the position loses the block, while one at the rotation or the layer only brings
    // in the fallback.
    return PlacedBlock{runtime::to_text(*name), read_point(entity.call("position")),
                       runtime::or_else([&] { return runtime::real(entity.call("rotation")); }, 0.0), "",
                       runtime::or_else([&] { return entity.layer(); }, std::string())};
}

std::vector<PlacedBlock> placed_blocks(const Database& database) {
    std::vector<PlacedBlock> found;
    const auto space = database.model_space(Mode::Read);
    // No model space gives an empty list, unlike a walk that fails, which raises below instead of
    // returning a partial one.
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
        // Fetching the item is part of the guarded read, so an index that raises is skipped as
        // well.
        const auto read = [&] { return as_placed_block(ComEntity(space.attr("Item")(index))); };
        if (auto block = runtime::or_nothing(read)) found.push_back(*block);
    }
    return found;
}

}  // namespace qorv::host
