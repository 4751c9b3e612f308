// The block table and its records: model space, paper space and block definitions.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "binding/host/entity.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

/// Walks the entities of a record: for (auto walk = ...; !walk->done(); walk->step()).
class EntityWalk {
public:
    explicit EntityWalk(py::object iterator) : iterator_(std::move(iterator)) {}

    bool done() const { return runtime::truth(iterator_.attr("done")()); }
    void step() { iterator_.attr("step")(); }

    /// The entity at which the walk stands; it may come untyped.
    [[nodiscard]] std::optional<Entity> open(Mode mode) const;

private:
    py::object iterator_;
};

/// Hears of an entity that raised and was left out.
using OnSkipped = std::function<void(const runtime::Failure&)>;

class BlockRecord : public Object {
public:
    explicit BlockRecord(Object object) : Object(std::move(object)) {}

    /// The entity's id, or nothing when the record refuses it. The entity stays open with its owner.
    [[nodiscard]] std::optional<ObjectId> append(const Entity& entity);

    [[nodiscard]] std::optional<ObjectId> draw(const Op& op) { return append(_buduj(op)); }

    /// Stops at the first refusal; true when every operation was drawn.
    [[nodiscard]] bool draw_all(const Ops& ops);

    /// Goes on after a refusal and counts the entities that were accepted. With `skipped`, an operation that
    /// raises is reported there and left out too.
    [[nodiscard]] int draw_each(const Ops& ops, const OnSkipped& skipped = {});

    [[nodiscard]] std::optional<EntityWalk> walk() const;

    /// Visits each entity that can be opened; false when the record cannot be walked.
    [[nodiscard]] bool for_each_entity(Mode mode, const std::function<void(Entity&)>& visit) const;
};

/// What becomes of a new definition when its filling raises. A definition whose name is reused, such as a
/// symbol's, is erased, so that no later run finds half a block; one of a numbered name may keep the entities
/// appended so far, since the next drawing takes the next name.
enum class Interrupted { Erased, Kept };

class BlockTable : public Object {
public:
    /// Puts the entities into a new definition; false when it could not.
    using Fill = std::function<bool(BlockRecord&)>;

    explicit BlockTable(Object object) : Object(std::move(object)) {}

    bool has(std::string_view name) const { return runtime::truth(call("has", name)); }

    [[nodiscard]] std::optional<BlockRecord> open(std::string_view name, Mode mode) const;
    [[nodiscard]] std::optional<BlockRecord> model_space(Mode mode) const;

    /// The paper space of the active layout.
    [[nodiscard]] std::optional<BlockRecord> paper_space(Mode mode) const;

    /// Adds a definition with its base point at the origin; the table must be open for write. When `fill`
    /// fails the definition is erased again, and when it raises, as `interrupted` says.
    [[nodiscard]] std::optional<ObjectId> build(std::string_view name, const Fill& fill,
                                                Interrupted interrupted = Interrupted::Erased);

    /// The definition of that name as it is, or else a new one.
    [[nodiscard]] std::optional<ObjectId> find_or_build(std::string_view name, const Fill& fill);
    [[nodiscard]] std::optional<ObjectId> find_or_build(std::string_view name, const Ops& ops);

    /// Appends a reference to a definition, on `layer` where that can be set and else on the current one;
    /// false when model space does not open or refuses it.
    [[nodiscard]] bool insert_in_model_space(const ObjectId& definition, Point3 at, double rotation = 0.0,
                                             std::string_view layer = {}) const;
};

/// A new block reference that is in no drawing yet.
Entity new_reference(const ObjectId& definition, Point3 at, double rotation = 0.0);

}  // namespace qorv::host
