// A drawing's database: its block table and its spaces.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "binding/host/blocks.hpp"

namespace qorv::host {

class Database {
public:
    explicit Database(py::object database) : database_(std::move(database)) {}

    /// The drawing that the user is working in.
    static Database working();

    [[nodiscard]] std::optional<BlockTable> block_table(Mode mode) const;

    // A space is opened by name: opened by its id it comes as a plain object that takes no entities.
    [[nodiscard]] std::optional<BlockRecord> model_space(Mode mode) const;
    [[nodiscard]] std::optional<BlockRecord> paper_space(Mode mode) const;

    /// True when a layout is shown, whichever of its spaces is current.
    bool shows_layout() const { return !runtime::truth(database_.attr("tilemode")()); }

    ObjectId current_space_id() const { return ObjectId(database_.attr("currentSpaceId")()); }

    /// True when paper space is current: on a layout, and not inside one of its viewports.
    bool _w_arkuszu() const;

    const py::object& native() const { return database_; }

private:
    py::object database_;
};

/// Model space of the working drawing, open for write.
[[nodiscard]] inline std::optional<BlockRecord> _otworz_model_space() {
    return Database::working().model_space(Mode::Write);
}

/// Gives the definition that a new reference points to, found or built; nothing when there is none.
using DefineBlock = std::function<std::optional<ObjectId>(BlockTable&)>;

/// Opens the working drawing's block table for write and inserts in model space a reference to what `define`
/// gives, as `insert_in_model_space` does. Prints `no_table` when the table does not open; false on any
/// failure.
[[nodiscard]] bool place_block(std::string_view no_table, const DefineBlock& define, Point3 at,
                               double rotation = 0.0, std::string_view layer = {});

/// Draws loose entities there as `draw_each` does, and counts them; 0 when model space does not open.
[[nodiscard]] int draw_in_model_space(const Ops& ops, const OnSkipped& skipped);

}  // namespace qorv::host
