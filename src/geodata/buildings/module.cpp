// qorv_budynki3d_core: footprints and heights of buildings from CityGML.
#include "binding/runtime/module.hpp"

#include "binding/runtime/element_tree.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/program.hpp"
#include "common/arithmetic.hpp"
#include "geodata/buildings/fetch.hpp"
#include "geodata/buildings/samples.hpp"
#include "geodata/buildings/selftest.hpp"
#include "geodata/gml_text.hpp"

using namespace qorv;
using namespace qorv::buildings;

namespace {

/// The first code that an element of the runtime's own XML tree names, on itself or below.
std::optional<int> _srs_epsg(const py::object& elem) {
    for (const std::string& name : runtime::attribute_values(elem, "srsName")) {
        if (const auto code = geodata::_epsg_from_srsname(name)) return code;
    }
    return std::nullopt;
}

/// Parses the runtime's bytes where they lie: a copy would cost as much as the whole tree.
auto parsuj_citygml_lod1_plik(const py::object& path) {
    const py::bytes content = runtime::read_bytes_object(runtime::to_path(path));
    return as_obstacles(parsuj_citygml_lod1(content));
}

}  // namespace

QORV_MODULE(qorv_budynki3d_core, module) {
    module.set("WMS_BUD3D", WMS_BUD3D);
    module.set("OPENDATA_TPL", OPENDATA_TPL);
    module.set("_Z_EPS", Z_EPS);
    module.set("_SYNTET", syntet());
    module.set("_SYNTET_V1", syntet_v1());

    module.def("_srs_epsg", _srs_epsg, "elem"_a);
    module.def(
        "parsuj_citygml_lod1",
        [](std::string_view xml_text) { return as_obstacles(parsuj_citygml_lod1(xml_text)); }, "xml_text"_a);
    module.def("parsuj_citygml_lod1_plik", parsuj_citygml_lod1_plik, "path"_a);

    const Request usual;
    module.def(
        "pobierz_budynki",
        [module](double minE, double minN, double maxE, double maxN, suite::EpsgCode srid, double rok,
                 double margines, Timeout timeout) {
            const Request request{{{minE, minN}, {maxE, maxN}}, srid, to_integer(rok), margines, timeout};
            return as_obstacles(pobierz_budynki(module, request));
        },
        "minE"_a, "minN"_a, "maxE"_a, "maxN"_a, "srid"_a = usual.srid, "rok"_a = usual.rok,
        "margines"_a = usual.margines, "timeout"_a = usual.timeout);
    module.def("_selftest", [module] { return _selftest(module); });

    if (module.is_program()) runtime::exit_program(_selftest(module) ? 0 : 1);
}
