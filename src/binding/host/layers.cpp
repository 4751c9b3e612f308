#include "binding/host/layers.hpp"

#include "binding/host/api.hpp"
#include "binding/host/layer_table.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

Object new_layer(std::string_view name) {
    Object record(api("QxDbLayerTableRecord")());
    record.call("setName", name);
    return record;
}

/// Sets only what the style names.
void style_layer(const Object& record, const LayerStyle& style) {
    if (style.colour) {
        const py::object colour = api("QxCmColor")();
        colour.attr("setColorIndex")(*style.colour);
        record.call("setColor", colour);
    }
    if (style.weight != LineWeight::Default) {
        const char* const weight = style.weight == LineWeight::Thick ? "kLnWt050" : "kLnWt025";
        record.call("setLineWeight", api("QxDb").attr("LineWeight").attr(weight));
    }
    // A layer that plots is better than none.
    if (!style.plottable) runtime::ignore_errors([&] { record.call("setIsPlottable", false); });
}

}  // namespace

bool _zapewnij_warstwe(const Database& database, std::string_view name, const LayerStyle& style) {
    const auto table = LayerTable::open(database, Mode::Write);
    if (!table) return false;
    if (table->has(name)) return true;
    const Object record = new_layer(name);
    style_layer(record, style);
    return is_ok(table->call("add", record.native()));
}

void ensure_layers(const Database& database, std::span<const NamedLayer> layers) {
    const auto table = LayerTable::open(database, Mode::Write);
    if (!table) return;
    for (const NamedLayer& layer : layers) {
        if (runtime::or_else([&] { return table->has(layer.name); }, false)) continue;
        runtime::ignore_errors([&] {
            const Object record = new_layer(layer.name);
            const auto& [colour, weight, plottable] = layer.style;
            for (const LayerStyle& part :
                 {LayerStyle{.colour = colour}, {.weight = weight}, {.plottable = plottable}}) {
                runtime::ignore_errors([&] { style_layer(record, part); });
            }
            table->call("add", record.native());
        });
    }
}

}  // namespace qorv::host
