/*
 * Opens the working drawing's block table and spaces, and offers two shortcuts that put content
 * into model space. Both spaces are reached through the block table, so a table that does not open
 * leaves them empty too.
 */
#include "binding/host/database.hpp"

#include "binding/host/api.hpp"
#include "binding/host/console.hpp"

namespace qorv::host {

Database Database::working() { return Database(api("qxdbWorkingDatabase")()); }

std::optional<BlockTable> Database::block_table(Mode mode) const {
    return take_opened_as<BlockTable>(database_.attr("getBlockTable")(open_mode(mode)));
}

std::optional<BlockRecord> Database::model_space(Mode mode) const {
    // The table is only looked up in, so Read is enough even when the space itself is asked for
    // with Write.
    const auto table = block_table(Mode::Read);
    return table ? table->model_space(mode) : std::nullopt;
}

std::optional<BlockRecord> Database::paper_space(Mode mode) const {
    const auto table = block_table(Mode::Read);
    return table ? table->paper_space(mode) : std::nullopt;
}

bool Database::_w_arkuszu() const {
    if (!shows_layout()) return false;
    const auto model = model_space(Mode::Read);
    // On a layout, a model space that does not open counts as paper space being current.
    return !model || model->id() != current_space_id();
}

bool place_block(std::string_view no_table, const DefineBlock& define, Point3 at, double rotation,
                 std::string_view layer) {
    auto blocks = Database::working().block_table(Mode::Write);
    if (!blocks) {
        print(no_table);
        return false;
    }
    const std::optional<ObjectId> definition = define(*blocks);
    // The `&&` guards the dereference: when `define` gives nothing, no insertion is tried and the
    // result is false.
    return definition && blocks->insert_in_model_space(*definition, at, rotation, layer);
}

int draw_in_model_space(const Ops& ops, const OnSkipped& skipped) {
    auto space = _otworz_model_space();
    return space ? space->draw_each(ops, skipped) : 0;
}

}  // namespace qorv::host
