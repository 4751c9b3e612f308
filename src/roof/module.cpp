// qorv_dach_impl: the plan of a roof over a picked outline.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "roof/command.hpp"
#include "roof/drawing.hpp"
#include "roof/notation.hpp"
#include "roof/units.hpp"

using namespace qorv;
using namespace qorv::roof;

namespace {

// Gives Python the layer settings as a dict, in which a layer's key leads to a tuple of name,
// colour and the word for its line weight. There are two words only, so a weight other than Thick
// comes out as "cienka".
py::dict layer_table() {
    py::dict table;
    for (const Layer& layer : WARSTWY) {
        const bool thick = layer.weight == host::LineWeight::Thick;
        table[py::cast(layer.key)] = py::make_tuple(layer.name, layer.colour, thick ? "gruba" : "cienka");
    }
    return table;
}

py::dict unit_table() {
    py::dict table;
    for (const MetricUnit& unit : DO_M) table[py::cast(unit.insunits)] = unit.metres;
    return table;
}

/// The roof's texts bring no line break of their own.
std::string error_line(const runtime::Failure& failure) {
    return "\n" + host::keyed_error("dach.msg_blad_ogolny")(failure);
}

}  // namespace

QORV_MODULE(qorv_dach_impl, module) {
    // The search order is set before the imports that follow, so that it already holds for them.
    module.search_own_folder_first();
    module.import_all("pyvomt.core");
    host::import_binding(module);
    suite::require_texts(module);

    module.set("QORV_VER", QORV_VER);
    module.set("DEBUG", false);
    module.set("_WARSTWY", layer_table());
    module.set("_DO_M", unit_table());

    // None from Python is read as an empty entry.
    module.def(
        "_parse_ratio", [](const std::optional<std::string>& s) { return _parse_ratio(s.value_or("")); },
        "s"_a);
    module.def("_fmt_deg", _fmt_deg, "ratio"_a);

    // The switch is looked up again for each debug line, so setting DEBUG from Python takes effect
    // without loading the module anew.
    const Debug _dbg([module] { return runtime::truth(module.get("DEBUG")); });
    // The flow keeps its own copy of `_dbg`, since the local one is gone by the time the command
    // runs.
    host::add_command(module, {.function = "dach",
                               .local_name = "QORV_DACH",
                               .global_name = "QORV_ROOF",
                               .flow = [_dbg] { dach(_dbg); },
                               .error_line = error_line});
    host::add_command(module, {.function = "dach_test",
                               .local_name = "QORV_DACH_TEST",
                               .global_name = "QORV_ROOF_TEST",
                               .flow = dach_test,
                               .envelope = host::Envelope::SelfTest});
}
