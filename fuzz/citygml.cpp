// The CityGML reader of footprints and heights.
#include "geodata/buildings/citygml.hpp"

#include <cmath>

#include "common/errors.hpp"
#include "common/xml_reader.hpp"
#include "input.hpp"

using namespace qorv;

// Input that the reader refuses with one of the two caught errors is an ordinary outcome. Any
// other exception leaves the function and ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const buildings::Building& building :
             buildings::parsuj_citygml_lod1(fuzz::as_text(data, size))) {
            // Fewer than three corners enclose no area.
            fuzz::require(building.footprint.size() >= 3 && std::isfinite(building.height));
            for (const Point p : building.footprint) fuzz::require(std::isfinite(p.x) && std::isfinite(p.y));
        }
    } catch (const xml::ParseError&) {
    } catch (const ValueError&) {
    }
    return 0;
}
