// qorv_georaster_impl: georeferenced raster images.
#include "binding/host/command.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/image_files.hpp"
#include "binding/runtime/program.hpp"
#include "binding/suite/texts.hpp"
#include "geodata/raster/command.hpp"
#include "geodata/raster/conversions.hpp"
#include "geodata/raster/dialog.hpp"
#include "geodata/raster/placement.hpp"
#include "geodata/raster/reading.hpp"
#include "geodata/raster/report.hpp"
#include "geodata/raster/selftest.hpp"
#include "geodata/raster/test_images.hpp"

using namespace qorv;
using namespace qorv::raster;

namespace {

/// Lets a function of a path take a path object as well as a text.
template <class Reader>
auto of_path(Reader read) {
    // The wrapper holds its own copy of the function, because it goes on being called long after
    // of_path has returned.
    return [read](const py::object& path) { return read(runtime::to_path(path)); };
}

// An empty optional reaches Python as None, a known size as a tuple.
std::optional<py::tuple> dims_as_tuple(std::string_view path) {
    const auto dims = _image_dims(path);
    if (!dims) return std::nullopt;
    return to_python(*dims);
}

// The record is turned back into a Georeference first, so a dictionary that holds little more than
// "aff" can be reported too.
std::string report_of_record(const py::object& path, const py::dict& geo) {
    return _raport(runtime::to_path(path), georeference_from(geo));
}

std::pair<bool, std::string> place_record(const py::object& path, const py::dict& geo) {
    // Both tests look at the dictionary as the caller gave it, before any conversion, and answer
    // with a message instead of an exception.
    if (!runtime::truth(runtime::lookup(geo, "dims")))
        return {false, suite::T("georaster.msg_brak_wymiarow")};
    // This has to come before georeference_from, which works out missing derived values:
    // afterwards an absent corner could no longer be told from a given one.
    if (!geo.contains("rog_ll")) return {false, suite::T("georaster.msg_brak_rogu")};
    const auto [placed, message] = osadz_raster(runtime::to_path(path), georeference_from(geo));
    return {placed, message};
}

// Whatever Python counts as false, such as None, an empty text or an empty dictionary, starts the
// window without that value. The result is a tuple of path, georeference and options.
py::tuple show_window(const py::object& path0, const py::object& geo0) {
    const auto [path, geo, wynik] =
        _okno(runtime::truth(path0) ? std::optional(runtime::to_path(path0)) : std::nullopt,
              runtime::truth(geo0) ? std::optional(georeference_from(geo0)) : std::nullopt);
    // Stays None when the window was closed without executing, so a caller can tell this from
    // three options that are all False.
    py::object options = py::none();
    if (wynik)
        options = py::dict("osadz"_a = wynik->osadz, "raport"_a = wynik->raport, "odczyt"_a = wynik->odczyt);
    // The georeference becomes a dictionary here through the type_caster in conversions.hpp.
    return py::make_tuple(path, geo, options);
}

// Takes plain numbers and groups them into size, pixel scale and origin for _mk_geotiff.
void write_geotiff(const py::object& path, std::uint32_t w, std::uint32_t h, double sx, double sy, double x0,
                   double y0) {
    _mk_geotiff(runtime::to_path(path), {w, h}, {sx, sy}, {x0, y0});
}

// The sizes are 16 bits wide, as in a JPEG frame header, so neither can exceed 65535.
void write_jpeg(const py::object& path, std::uint16_t w, std::uint16_t h) {
    _mk_min_jpeg(runtime::to_path(path), w, h);
}

}  // namespace

QORV_MODULE(qorv_georaster_impl, module) {
    module.search_own_folder_first();
    host::import_binding(module);
    suite::require_texts(module);

    module.set("_ROG_KEY", runtime::as_dict(ROG_KEY));
    module.set("QORV_VER", "1");
    module.set("_WORLD_EXT", runtime::as_dict(WORLD_EXT));
    module.set("CAST_SAFE_BUILD", CAST_SAFE_BUILD);

    module.def("czytaj_georef", of_path(czytaj_georef), "path"_a);
    module.def("osadz_raster", place_record, "path"_a, "geo"_a);
    module.def("_raport", report_of_record, "path"_a, "geo"_a);
    module.def("_okno", show_window, "path0"_a, "geo0"_a);
    module.def("_image_dims", of_path(dims_as_tuple), "path"_a);
    module.def("_dpi_tiff", of_path(_dpi_tiff), "path"_a);
    module.def("_dpi_obrazu", of_path(runtime::_dpi_obrazu), "path"_a);
    module.def("_defer", _defer, "cmd"_a);
    module.def("_mk_geotiff", write_geotiff, "path"_a, "w"_a, "h"_a, "sx"_a, "sy"_a, "x0"_a, "y0"_a);
    module.def("_mk_min_jpeg", write_jpeg, "path"_a, "w"_a, "h"_a);
    module.def("_selftest", _selftest);

    host::add_command(module, {.function = "qorv_georaster",
                               .local_name = command_name,
                               .flow = qorv_georaster,
                               .envelope = host::Envelope::None});

    // Comes last, once everything is registered. Run as a program, the module makes the self-test
    // its exit status: 0 when all checks passed, otherwise 1.
    if (module.is_program()) runtime::exit_program(_selftest() ? 0 : 1);
}
