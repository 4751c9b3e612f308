/*
 * Opens the layer table of a database, lists its names and opens single records for renaming.
 * Table and records both come through take_opened_as, so a failed opening gives nothing and an
 * opened object is closed by its owner.
 */
#include "binding/host/layer_table.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

bool LayerRecord::is_dependent() const { return runtime::truth(call("isDependent")); }

std::optional<std::string> LayerRecord::rename(std::string_view name) {
    const py::object status = call("setName", name);
    // Nothing means success here; a text is the refusal.
    if (is_ok(status)) return std::nullopt;
    return runtime::to_text(status);
}

std::optional<LayerTable> LayerTable::open(const Database& database, Mode mode) {
    return take_opened_as<LayerTable>(database.native().attr("getLayerTable")(open_mode(mode)));
}

std::vector<std::string> LayerTable::names() const {
    const py::object cursor = runtime::item(call("newIterator"), 1);
    runtime::ignore_errors([&] { cursor.attr("start")(); });

    std::vector<std::string> found;
    for (; !runtime::truth(cursor.attr("done")()); cursor.attr("step")()) {
        // The iterator gives plain symbol records, which know nothing but their name.
        const auto record = take_opened(cursor.attr("getRecord")(open_mode(Mode::Read)));
        const auto name = record ? value_of(record->call("getName")) : std::nullopt;
        // Python counts an empty string as false, so this test drops empty names.
        if (name && runtime::truth(*name)) found.push_back(runtime::to_text(*name));
    }
    return found;
}

std::optional<LayerRecord> LayerTable::layer(std::string_view name, Mode mode) const {
    return take_opened_as<LayerRecord>(call("getAt", name, open_mode(mode)));
}

}  // namespace qorv::host
