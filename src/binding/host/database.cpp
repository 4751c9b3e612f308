#include "binding/host/database.hpp"

#include "binding/host/api.hpp"

namespace qorv::host {

Database Database::working() { return Database(api("qxdbWorkingDatabase")()); }

std::optional<BlockTable> Database::block_table(Mode mode) const {
    return take_opened_as<BlockTable>(database_.attr("getBlockTable")(open_mode(mode)));
}

std::optional<BlockRecord> Database::model_space(Mode mode) const {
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
    return !model || model->id() != current_space_id();
}

int draw_in_model_space(const Ops& ops, const OnSkipped& skipped) {
    auto space = _otworz_model_space();
    return space ? space->draw_each(ops, skipped) : 0;
}

}  // namespace qorv::host
