#include "binding/host/layers.hpp"

#include "binding/host/api.hpp"
#include "binding/host/layer_table.hpp"

namespace qorv::host {
namespace {

Object new_layer(std::string_view name, const LayerStyle& style) {
    Object record(api("QxDbLayerTableRecord")());
    record.call("setName", name);
    if (style.colour) {
        const py::object colour = api("QxCmColor")();
        colour.attr("setColorIndex")(*style.colour);
        record.call("setColor", colour);
    }
    if (style.weight != LineWeight::Default) {
        const char* const weight = style.weight == LineWeight::Thick ? "kLnWt050" : "kLnWt025";
        record.call("setLineWeight", api("QxDb").attr("LineWeight").attr(weight));
    }
    if (!style.plottable) record.call("setIsPlottable", false);
    return record;
}

}  // namespace

bool _zapewnij_warstwe(const Database& database, std::string_view name, const LayerStyle& style) {
    const auto table = LayerTable::open(database, Mode::Write);
    if (!table) return false;
    if (runtime::truth(table->call("has", name))) return true;
    const Object record = new_layer(name, style);
    return is_ok(table->call("add", record.native()));
}

}  // namespace qorv::host
