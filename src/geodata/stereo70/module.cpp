// qorv_stereo70: conversions to and from the Romanian Stereo 70 grid.
#include "binding/runtime/module.hpp"

#include "binding/runtime/program.hpp"
#include "geodata/stereo70/projection.hpp"
#include "geodata/stereo70/selftest.hpp"

using namespace qorv;
using namespace qorv::stereo70;

namespace {

// Python receives a plain tuple, latitude first. The unit is that of the function called: radians
// from stereo70_do_geo, degrees from stereo70_do_wgs84.
std::pair<double, double> as_pair(LatLon position) { return {position.lat, position.lon}; }

}  // namespace

QORV_MODULE(qorv_stereo70, module) {
    py::options documentation;
    // Otherwise pybind11 would put a generated signature before each text below.
    documentation.disable_function_signatures();

    // Angles go in as latitude, longitude and grid points as easting, northing. Nothing here
    // detects a swapped pair, so the order inside the braces matters.
    module.def(
        "geo_do_stereo70",
        [](double lat, double lon) {
            return geo_do_stereo70({lat, lon});
        },
        "lat"_a, "lon"_a,
        "(szerokosc, dlugosc) rad na elipsoidzie Krassowskiego -> (E=easting, N=northing) [m].");
    module.def(
        "stereo70_do_geo",
        [](double E, double N) {
            return as_pair(stereo70_do_geo({E, N}));
        },
        "E"_a, "N"_a,
        "(E=easting, N=northing) [m] -> (szerokosc, dlugosc) rad na elipsoidzie Krassowskiego.");
    module.def(
        "stereo70_do_wgs84",
        [](double E, double N) {
            return as_pair(stereo70_do_wgs84({E, N}));
        },
        "E"_a, "N"_a, "(E, N) Stereo70 -> (lat, lon) WGS84 w STOPNIACH. Do budowy BBOX dla WMS.");
    module.def(
        "wgs84_do_stereo70",
        [](double lat, double lon) {
            return wgs84_do_stereo70({lat, lon});
        },
        "lat_deg"_a, "lon_deg"_a, "(lat, lon) WGS84 w STOPNIACH -> (E, N) Stereo70.");
    module.def("_selftest", _selftest);

    // Run as a program, the module turns the verdict into its exit status.
    if (module.is_program()) runtime::exit_program(_selftest() ? 0 : 1);
}
