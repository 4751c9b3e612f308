// qorv_gml_core: the reader of land-register GML.
#include "binding/runtime/module.hpp"

#include <map>
#include <set>

#include "binding/runtime/collector.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/program.hpp"
#include "geodata/gml/geometry.hpp"
#include "geodata/gml/parser.hpp"
#include "geodata/gml/selftest.hpp"

using namespace qorv;
using namespace qorv::gml;

namespace {

/// A county has hundreds of thousands of entries, so they share their keys and names.
class SharedTexts {
public:
    // The map's keys are views, so each text must outlive this object; the string literals and the
    // record's fields do. A Python string is made only for a text not met before, and the returned
    // reference stays valid because map nodes do not move.
    const py::str& operator()(std::string_view text) { return texts_.try_emplace(text, text).first->second; }

private:
    std::map<std::string_view, py::str> texts_;
};

py::dict as_entry(const Feature& feature, SharedTexts& text) {
    py::dict entry;
    entry[text("typ")] = text(feature.typ);
    entry[text("warstwa")] = text(feature.warstwa);
    entry[text("id")] = feature.id;
    if (const auto* rings = std::get_if<Rings>(&feature.geometry)) {
        // The list is created at full length, so the loop must fill every slot.
        py::list pairs(rings->size());
        std::size_t index = 0;
        for (const Ring& ring : *rings) pairs[index++] = py::make_tuple(ring.pts, ring.is_hole);
        entry[text("rings")] = pairs;
    } else {
        entry[text("punkt")] = std::get<Point>(feature.geometry);
    }
    entry[text("epsg")] = feature.epsg;
    return entry;
}

// The pause covers the whole build, during which every entry adds containers that could set off
// the collector. The texts are views into the record, which outlives them here.
py::dict as_result(const Record& record) {
    const runtime::CollectorPause pause;
    SharedTexts texts;
    py::list obiekty;
    for (const Feature& feature : record.obiekty) obiekty.append(as_entry(feature, texts));
    return py::dict("obiekty"_a = obiekty, "liczniki"_a = runtime::as_dict(record.liczniki),
                    "epsg"_a = record.epsg);
}

// Maps each feature type to its layer, the attribute with its id and the kind of geometry as a
// word.
py::dict feature_table() {
    py::dict table;
    for (const auto& [typ_local, warstwa, id_attr, rodzaj] : FEATURES)
        table[py::cast(typ_local)] =
            py::make_tuple(warstwa, id_attr, rodzaj == Kind::Point ? "punkt" : "powierzchnia");
    return table;
}

}  // namespace

QORV_MODULE(qorv_gml_core, module) {
    module.set("GML_NS", GML_NS);
    module.set("EGB_NS", EGB_NS);
    module.set("FEATURES", feature_table());
    module.set("EPSG_SWAP", std::set(EPSG_SWAP.begin(), EPSG_SWAP.end()));

    module.def(
        "parse_gml",
        [](const py::object& path, Epsg default_epsg) {
            return as_result(parse_gml(runtime::to_path(path), default_epsg));
        },
        "path"_a, "default_epsg"_a = DEFAULT_EPSG);

    // Run as a program, the module tests itself on the file given as first argument, or on the
    // default sample, and reports the result as exit code 0 or 1.
    if (module.is_program()) {
        const auto arguments = runtime::program_arguments();
        const bool passed =
            _selftest(arguments.empty() ? default_sample(module.folder()) : arguments.front());
        runtime::exit_program(passed ? 0 : 1);
    }
}
