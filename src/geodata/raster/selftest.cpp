/*
 * Writes small images and side files into a temporary folder, reads them back through
 * czytaj_georef and _image_dims, and compares the results with values worked out by hand. One
 * check covers each kind of source, and a last one an image with none. The order matters:
 * check_bare_image copies the image that check_world_file wrote and deletes its world file.
 */
#include "geodata/raster/selftest.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "binding/runtime/assertions.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/program.hpp"
#include "geodata/raster/conversions.hpp"
#include "geodata/raster/reading.hpp"
#include "geodata/raster/test_images.hpp"

namespace qorv::raster {
namespace {

// Must equal the number of require calls below: 6 + 5 + 3 + 1. Change it whenever a check is added
// or removed.
constexpr int all_checks = 15;

bool same_pixel(double a, double b) { return std::abs(a - b) < 1e-9; }
// Looser than for pixels, because coordinates are large and a double keeps fewer decimals of them.
bool same_place(double a, double b) { return std::abs(a - b) < 1e-6; }

void check_world_file(runtime::Assertions& checks, std::string_view folder) {
    const std::string png = runtime::join_path(folder, "mapa.png");
    _mk_min_png(png, {100, 50});
    checks.require(_image_dims(png) == PixelSize{100, 50});

    runtime::write_text(runtime::join_path(folder, "mapa.pgw"), "0.5\n0\n0\n-0.5\n1000.25\n2000.75\n");
    const auto g = czytaj_georef(png);
    checks.require(g && g->src.starts_with("world-file"));
    checks.require(same_pixel(g->px_x, 0.5) && same_pixel(g->obrot_deg, 0.0));
    const Footprint& footprint = g->footprint.value();
    // The file gives the centre of the first pixel: x is 1000.25 - 0.5 × 0.5 = 1000.0, and the
    // lower edge is 2000.75 - 49.5 × 0.5 = 1976.0.
    checks.require(same_place(footprint.rog_ll.x, 1000.0), footprint.rog_ll);
    checks.require(same_place(footprint.rog_ll.y, 1976.0), footprint.rog_ll);
    checks.require(same_place(footprint.szer_swiat, 50.0) && same_place(footprint.wys_swiat, 25.0));
}

void check_geotiff(runtime::Assertions& checks, std::string_view folder) {
    const std::string tiff = runtime::join_path(folder, "orto.tif");
    _mk_geotiff(tiff, {200, 100}, {0.25, 0.25}, {500000.0, 300000.0});
    checks.require(_image_dims(tiff) == PixelSize{200, 100});

    const auto g = czytaj_georef(tiff);
    checks.require(g && g->src.starts_with("GeoTIFF"), g);
    checks.require(same_pixel(g->px_x, 0.25));
    const Point upper_left = g->footprint.value().rogi.front();
    // The origin handed to _mk_geotiff is read back as a pixel centre, so the corner lies half a
    // pixel to the left: 500000 - 0.125.
    checks.require(same_place(upper_left.x, 499999.875), upper_left);
    checks.require(g->crs == "EPSG:2180", g->crs);
}

void check_aux_xml(runtime::Assertions& checks, std::string_view folder) {
    const std::string jpeg = runtime::join_path(folder, "foto.jpg");
    _mk_min_jpeg(jpeg, 10, 20);
    checks.require(_image_dims(jpeg) == PixelSize{10, 20});

    // No world file stands beside foto.jpg, so the search gets as far as this one. Here the offset
    // comes first and the pixel width second, unlike in a world file.
    runtime::write_text(jpeg + ".aux.xml",
                        "<PAMDataset><GeoTransform> 700000.0, 2.0, 0.0, 400000.0, 0.0, -2.0 </GeoTransform>"
                        R"(<SRS>PROJCS["x",AUTHORITY["EPSG","2180"]]</SRS></PAMDataset>)");
    const auto g = czytaj_georef(jpeg);
    checks.require(g && g->src == "ESRI .aux.xml", g);
    checks.require(same_pixel(g->px_x, 2.0) && g->crs == "EPSG:2180", g);
}

void check_bare_image(runtime::Assertions& checks, std::string_view folder) {
    const std::string bare = runtime::join_path(folder, "sam.png");
    // Under its new name the same image has no side files, so nothing may be found, not even the
    // world file of another image.
    runtime::copy_file(runtime::join_path(folder, "mapa.png"), bare);
    runtime::remove_file(runtime::join_path(folder, "mapa.pgw"));
    checks.require(!czytaj_georef(bare));
}

}  // namespace

bool _selftest() {
    // Declared first, so that the folder outlives all the checks that use it.
    const runtime::TemporaryFolder folder("georaster_");
    runtime::Assertions checks;
    check_world_file(checks, folder.path());
    check_geotiff(checks, folder.path());
    check_aux_xml(checks, folder.path());
    check_bare_image(checks, folder.path());
    runtime::print_line(fmt::format("QORV_GEORASTER self-test: {}/{} OK", checks.passed(), all_checks));
    // Compared with the constant, so a check that was never reached counts as a failure too.
    return checks.passed() == all_checks;
}

}  // namespace qorv::raster
