/*
 * Lists, renames and creates the layers of a database. A new layer is set up completely on a loose
 * record and only then added, so an error that passes on the way leaves the table unchanged.
 * _zapewnij_warstwe makes one layer and lets errors through, while ensure_layers keeps one table
 * open for a whole set and swallows the errors of each layer. Both skip a name that the table
 * already has.
 */
#include "binding/host/layers.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

void set_layer_colour(const Object& record, int index) {
    const py::object colour = api("QxCmColor")();
    colour.attr("setColorIndex")(index);
    record.call("setColor", colour);
}

void set_layer_weight(const Object& record, LineWeight weight) {
    // Whatever is not Thick becomes the thin weight, so the caller has to keep Default out, as
    // LayerTable::add does.
    const char* const name = weight == LineWeight::Thick ? "kLnWt050" : "kLnWt025";
    record.call("setLineWeight", api("QxDb").attr("LineWeight").attr(name));
}

}  // namespace

bool LayerRecord::is_dependent() const { return runtime::truth(call("isDependent")); }

std::optional<std::string> LayerRecord::rename(std::string_view name) {
    const py::object status = call("setName", name);
    // The sense is inverted: a rename that worked returns nothing.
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
        // A record that cannot be opened and a name that cannot be read both end as nothing, and
        // the walk goes on.
        const auto name = record ? value_of(record->call("getName")) : std::nullopt;
        if (name && runtime::truth(*name)) found.push_back(runtime::to_text(*name));
    }
    return found;
}

std::optional<LayerRecord> LayerTable::layer(std::string_view name, Mode mode) const {
    return take_opened_as<LayerRecord>(call("getAt", name, open_mode(mode)));
}

bool LayerTable::add(std::string_view name, const LayerStyle& style, Styling styling) {
    const Object record(api("QxDbLayerTableRecord")());
    record.call("setName", name);

    // attempt catches the error of one property, and it is thrown again only under Required. Under
    // BestEffort the next property is still tried.
    const auto apply = [styling](const auto& property) {
        const auto failure = runtime::attempt(property);
        if (failure && styling == Styling::Required) failure->rethrow();
    };
    // Without a colour the setter is not called, and the record keeps the one it was created with.
    if (style.colour) apply([&] { set_layer_colour(record, *style.colour); });
    if (style.weight != LineWeight::Default) apply([&] { set_layer_weight(record, style.weight); });
    // A layer that plots is better than none.
    if (!style.plottable) runtime::ignore_errors([&] { record.call("setIsPlottable", false); });
    // The table gets the Python object, but record remains its owner here and closes it on return.
    return is_ok(call("add", record.native()));
}

bool _zapewnij_warstwe(const Database& database, std::string_view name, const LayerStyle& style,
                       Styling styling) {
    auto table = LayerTable::open(database, Mode::Write);
    // The order matters: has comes first, so add sees only a free name, and an existing layer
    // counts as success.
    return table && (table->has(name) || table->add(name, style, styling));
}

void ensure_layers(const Database& database, std::span<const NamedLayer> layers) {
    auto table = LayerTable::open(database, Mode::Write);
    if (!table) return;
    for (const NamedLayer& layer : layers) {
        // When the lookup itself raises, the layer is taken as absent and add is still tried.
        if (runtime::or_else([&] { return table->has(layer.name); }, false)) continue;
        runtime::ignore_errors([&] { return table->add(layer.name, layer.style, Styling::BestEffort); });
    }
}

}  // namespace qorv::host
