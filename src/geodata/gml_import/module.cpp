// qorv_gml_impl: the import of land-register GML.
#include "binding/host/command.hpp"
#include "geodata/gml_import/command.hpp"

using namespace qorv;
using namespace qorv::gml_import;

namespace {

// Rings take precedence: `punkt` is looked at only when the key "rings" is absent. An entry with
// neither key keeps its layer name but gives nothing to draw.
Entry entry_from(py::handle source) {
    Entry entry{.warstwa = runtime::to_text(source["warstwa"])};
    if (source.contains("rings")) {
        // Of each ring only the first item, its points, is taken over; the drawing makes no
        // difference between outlines and holes.
        for (const py::handle ring : source["rings"])
            entry.rings.push_back(runtime::item(ring, 0).cast<Points>());
    } else if (source.contains("punkt")) {
        entry.punkt = source["punkt"].cast<Point>();
    }
    return entry;
}

Register register_from(const py::object& record) {
    Register content{.epsg = runtime::to_text(runtime::lookup(record, "epsg"))};
    // None and an empty list both count as no entries, which the command then reports.
    if (const py::object obiekty = runtime::lookup(record, "obiekty"); runtime::truth(obiekty)) {
        for (const py::handle entry : obiekty) content.obiekty.push_back(entry_from(entry));
    }
    return content;
}

}  // namespace

QORV_MODULE(qorv_gml_impl, module) {
    // Set before the imports that follow, which it is meant to govern.
    module.search_own_folder_first();
    module.import_all("pyvomt.core");
    host::import_binding(module);
    module.set("core", runtime::import("qorv_gml_core"));

    // Looks up `core` anew at each call, so a module put in its place later is the one used.
    const Parser parse_gml = [module](std::string_view path) {
        return register_from(module.get("core").attr("parse_gml")(path));
    };
    host::add_command(module, {.function = "gml_cmd",
                               .local_name = "QORV_GML",
                               .global_name = "QORV_IMPORTGML",
                               .flow = [parse_gml] { gml_cmd(parse_gml); },
                               .envelope = host::Envelope::None});
}
