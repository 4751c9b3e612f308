#include "binding/host/blocks.hpp"

#include <algorithm>

#include "binding/host/api.hpp"

namespace qorv::host {

std::optional<Entity> EntityWalk::open(Mode mode) const {
    return take_opened_as<Entity>(iterator_.attr("getEntity")(open_mode(mode)));
}

std::optional<ObjectId> BlockRecord::append(const Entity& entity) {
    const auto id = value_of(call("appendQxDbEntity", entity.native()));
    if (!id) return std::nullopt;
    return ObjectId(*id);
}

bool BlockRecord::draw_all(const Ops& ops) {
    return std::ranges::all_of(ops, [&](const Op& op) { return draw(op).has_value(); });
}

int BlockRecord::draw_each(const Ops& ops, const OnSkipped& skipped) {
    int drawn = 0;
    for (const Op& op : ops) {
        const auto failure = runtime::attempt([&] { drawn += draw(op) ? 1 : 0; });
        if (!failure) continue;
        if (!skipped) failure->rethrow();
        skipped(*failure);
    }
    return drawn;
}

std::optional<EntityWalk> BlockRecord::walk() const {
    const auto iterator = value_of(call("newIterator"));
    if (!iterator) return std::nullopt;
    iterator->attr("start")();
    return EntityWalk(*iterator);
}

bool BlockRecord::for_each_entity(Mode mode, const std::function<void(Entity&)>& visit) const {
    auto entities = walk();
    if (!entities) return false;
    for (; !entities->done(); entities->step()) {
        if (auto entity = entities->open(mode)) visit(*entity);
    }
    return true;
}

std::optional<BlockRecord> BlockTable::open(std::string_view name, Mode mode) const {
    return take_opened_as<BlockRecord>(call("getAt", name, open_mode(mode)));
}

std::optional<BlockRecord> BlockTable::model_space(Mode mode) const {
    return take_opened_as<BlockRecord>(call("getAt", api("QXDB_MODEL_SPACE"), open_mode(mode)));
}

std::optional<BlockRecord> BlockTable::paper_space(Mode mode) const {
    return take_opened_as<BlockRecord>(call("getAt", api("QXDB_PAPER_SPACE"), open_mode(mode)));
}

std::optional<ObjectId> BlockTable::build(std::string_view name, const Fill& fill, Interrupted interrupted) {
    BlockRecord record(Object(api("QxDbBlockTableRecord")()));
    record.call("setName", name);
    record.call("setOrigin", point3d(Point{}));
    if (!is_ok(call("add", record.native()))) return std::nullopt;

    const auto discard = [&] { runtime::clean_up([&] { static_cast<void>(record.erase()); }); };
    try {
        if (fill(record)) return record.id();
    } catch (...) {
        if (interrupted == Interrupted::Erased) discard();
        throw;
    }
    discard();
    return std::nullopt;
}

std::optional<ObjectId> BlockTable::find_or_build(std::string_view name, const Fill& fill) {
    if (!has(name)) return build(name, fill);
    const auto record = open(name, Mode::Read);
    if (!record) return std::nullopt;
    return record->id();
}

std::optional<ObjectId> BlockTable::find_or_build(std::string_view name, const Ops& ops) {
    return find_or_build(name, [&](BlockRecord& record) { return record.draw_all(ops); });
}

bool BlockTable::insert_in_model_space(const ObjectId& definition, Point3 at, double rotation,
                                       std::string_view layer) const {
    auto space = model_space(Mode::Write);
    if (!space) return false;
    Entity reference = new_reference(definition, at, rotation);
    if (!layer.empty()) runtime::ignore_errors([&] { reference.set_layer(layer); });
    return space->append(reference).has_value();
}

Entity new_reference(const ObjectId& definition, Point3 at, double rotation) {
    Entity reference = new_entity("QxDbBlockReference", py::make_tuple(point3d(at), definition.native()));
    if (rotation != 0.0) reference.set_rotation(rotation);
    return reference;
}

}  // namespace qorv::host
