/*
 * Compares the grid conversions with stored reference points and with their own inverses. The
 * projection is tested alone first and then together with the datum shift, so failures confined to
 * the second group point to the shift. Errors are distances on the grid in metres, except in the
 * last check, which looks at degrees. The checks report to one PrintedChecks, whose finish gives
 * the verdict.
 */
#include "geodata/stereo70/selftest.hpp"

#include <fmt/format.h>

#include "binding/runtime/printed_checks.hpp"
#include "geodata/stereo70/projection.hpp"

namespace qorv::stereo70 {
namespace {

// Longitude stands before latitude here, while LatLon takes latitude first, so the calls below
// have to swap them.
struct Reference {
    const char* nm;
    double lon;  ///< degrees
    double lat;
    Point grid;
};

/// The projection alone, from the Krasovsky ellipsoid.
constexpr Reference GOLD_PROJ[] = {
    {"Origin", 25.0, 46.0, {500000.0, 500000.0}},
    {"Bukareszt", 26.1025, 44.4268, {587785.6029, 325790.2053}},
    {"Cluj", 23.6236, 46.7712, {394893.1514, 586621.1278}},
    {"Iasi", 27.6014, 47.1585, {697220.5747, 632008.9261}},
    {"Timisoara", 21.2087, 45.7489, {205113.7704, 479102.8575}},
    {"Constanta", 28.6383, 44.1598, {790987.5036, 302067.5809}},
    {"Suceava", 26.2556, 47.6514, {594324.3566, 684305.6578}},
    {"Craiova", 23.7949, 44.3302, {403885.068, 315173.7865}},
};

/// From WGS 84, with the datum shift.
constexpr Reference GOLD_DS[] = {
    {"Origin", 25.0, 46.0, {500120.3667, 500031.3149}},
    {"Bukareszt", 26.1025, 44.4268, {587904.3249, 325824.3903}},
    {"Cluj", 23.6236, 46.7712, {395015.3558, 586651.1257}},
    {"Constanta", 28.6383, 44.1598, {791102.7845, 302101.996}},
};

constexpr double millimetre = 0.001;
constexpr double micrometre = 1e-6;

void check_projection(runtime::PrintedChecks& test) {
    for (const auto& [nm, lon, lat, grid] : GOLD_PROJ) {
        const double d = distance(geo_do_stereo70({radians(lat), radians(lon)}), grid);
        // A NaN distance compares false and so fails the check.
        test.chk(fmt::format("S1 projekcja vs PROJ {} (<1mm) d={:.6f}m", nm, d), d < millimetre);
    }
    for (const Reference& row : GOLD_PROJ) {
        // Starting and ending on the grid gives the error in metres. Rounding in the reference
        // does not count here, which allows the tighter bound.
        const double d = distance(geo_do_stereo70(stereo70_do_geo(row.grid)), row.grid);
        test.chk(fmt::format("S2 round-trip {} (<1e-6m) d={:.9f}m", row.nm, d), d < micrometre);
    }
    const double d = distance(geo_do_stereo70({LAT0, LON0}), {FE, FN});
    test.chk(fmt::format("S3 origin -> (500000,500000) d={:.9f}", d), d < micrometre);
}

void check_datum_shift(runtime::PrintedChecks& test) {
    for (const auto& [nm, lon, lat, grid] : GOLD_DS) {
        // The shift is far larger than the bound: it moves the origin from (500000, 500000) to
        // (500120.3667, 500031.3149).
        const double d = distance(wgs84_do_stereo70({lat, lon}), grid);
        test.chk(fmt::format("S4 datum-shift WGS84->3844 vs PROJ {} (<1mm) d={:.6f}m", nm, d),
                 d < millimetre);
    }
    for (const Reference& row : GOLD_DS) {
        // The looser bound leaves room for the height dropped in each direction.
        const double d = distance(wgs84_do_stereo70(stereo70_do_wgs84(row.grid)), row.grid);
        test.chk(fmt::format("S5 datum round-trip {} (<1mm) d={:.6f}m", row.nm, d), d < millimetre);
    }
    const auto [lat, lon] = stereo70_do_wgs84({587904.3249, 325824.3903});
    // The two windows do not overlap, so a swapped pair fails, and so would radians.
    test.chk("S6 Bukareszt 3844->WGS84 ~44.43N,26.10E",
             44.3 < lat && lat < 44.55 && 26.0 < lon && lon < 26.2);
}

}  // namespace

bool _selftest() {
    runtime::PrintedChecks test;
    check_projection(test);
    check_datum_shift(test);
    return test.finish();
}

}  // namespace qorv::stereo70
