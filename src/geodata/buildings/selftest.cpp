/*
 * Checks the parser against the sample documents, then its fit with the shadow module, and on
 * request the live download. The buildings parsed from the first sample are handed to several
 * checks, which find theirs by the position of the first footprint point. Results go through one
 * PrintedChecks, whose finish gives the verdict. A missing shadow module or an unreachable service
 * is shown as skipped and does not fail the run.
 */
#include "geodata/buildings/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "binding/runtime/guard.hpp"
#include "binding/runtime/printed_checks.hpp"
#include "binding/suite/shadow.hpp"
#include "geodata/buildings/faces.hpp"
#include "geodata/buildings/fetch.hpp"
#include "geodata/buildings/samples.hpp"

namespace qorv::buildings {
namespace {

using runtime::PrintedChecks;

/// Shown for a figure of a building that was not found.
constexpr double not_found = -1.0;

bool within_a_metre(double a, double b) { return std::abs(a - b) < 1.0; }

// A missing building shows as -1.00 and fails, because the expected heights are all positive.
// Callers therefore need not test for an empty list first.
void check_height(PrintedChecks& test, std::string_view label, const Buildings& found, double expected) {
    const double height = found.empty() ? not_found : found.front().height;
    test.chk(fmt::format("{} ({:.2f})", label, height), std::abs(height - expected) < 1e-6);
}

void check_area(PrintedChecks& test, std::string_view label, const Buildings& found, double expected) {
    const double area = found.empty() ? not_found : _area2d(found.front().footprint);
    test.chk(fmt::format("{} ({:.1f})", label, area), std::abs(area - expected) < 1e-6);
}

// Works on its own copy, so the caller's list stays whole for the next check. The samples lie 100
// apart in x, far more than the tolerance of one metre, so x alone can tell them apart. The match
// also depends on the parser keeping the first corner first.
Buildings starting_at(Buildings all, double x, std::optional<double> y = {}) {
    std::erase_if(all, [&](const Building& building) {
        const Point first = building.footprint.front();
        return !within_a_metre(first.x, x) || (y && !within_a_metre(first.y, *y));
    });
    return all;
}

void check_first_building(PrintedChecks& test, const Buildings& res) {
    const Buildings b1 = starting_at(res, 700000.0, 500000.0);
    test.chk("S2 B1 znaleziony (podstawa @ E700000 N500000)", b1.size() == 1);
    // The checks below read the first building directly, so they cannot run without one.
    if (b1.empty()) return;
    const Points& o = b1.front().footprint;
    check_height(test, "S2 B1 wysokosc = 12.0 (measuredHeight)", b1, 12.0);
    test.chk(fmt::format("S2 B1 obrys 4 wierzcholki (bez powtorzenia) ({})", o.size()), o.size() == 4);
    check_area(test, "S2 B1 pole podstawy = 100 m2", b1, 100.0);
    test.chk("S2 B1 os E,N (X~700000 nie ~500000)", within_a_metre(o.front().x, 700000.0));
    // Each point is converted to its Python form, since that is what scripts receive; it must have
    // length two, with no height.
    test.chk("S2 B1 obrys 2D (para x,y)",
             std::ranges::all_of(o, [](Point p) { return py::len(py::cast(p)) == 2; }));
}

void check_other_buildings(PrintedChecks& test, const Buildings& res) {
    const Buildings b2 = starting_at(res, 700100.0);
    check_height(test, "S3 B2 wysokosc = 6.0", b2, 6.0);
    check_area(test, "S3 B2 pole podstawy = 160 m2 (20x8)", b2, 160.0);
    const Buildings b3 = starting_at(res, 700200.0);
    check_height(test, "S4 B3 BEZ measuredHeight -> wysokosc z zakresu Z = 10.0", b3, 10.0);
    check_area(test, "S4 B3 pole podstawy = 36 m2 (6x6)", b3, 36.0);
}

void check_version_one(PrintedChecks& test) {
    const Buildings v1 = parsuj_citygml_lod1(syntet_v1());
    test.chk("S5 CityGML 1.0: 1 budynek", v1.size() == 1);
    if (v1.empty()) return;
    check_height(test, "S5 v1 wysokosc = 9.0", v1, 9.0);
    check_area(test, "S5 v1 pole = 60 m2 (12x5)", v1, 60.0);
}

/// The shadow module need not be installed, but where it is, it has to work.
void check_shadow(PrintedChecks& test, const runtime::Module& module, const Buildings& res) {
    // The point lies 10 m north of the middle of B1's north wall. At latitude 52 the equinox sun
    // stands about 38 degrees high at noon, so a 12 m building throws a shadow of about 15 m,
    // which reaches it.
    constexpr Point north_of_b1{700005.0, 500020.0};
    constexpr suite::SunWindow equinox{
        .latitude = 52.0, .month = 3, .day = 21, .first_hour = 7.0, .last_hour = 17.0};

    // Declared outside the guarded block so that its state survives a failure. Still empty means
    // the module could not be loaded, which passes as SKIP; filled means the module was there but
    // failed, which counts as BLAD.
    std::optional<suite::Shadow> shadow;
    const auto failure = runtime::attempt([&] {
        module.search_own_folder_first();
        shadow.emplace();
        const double otwarty = shadow->godziny_naslonecznienia(north_of_b1, {}, equinox);
        const double zaslon = shadow->godziny_naslonecznienia(north_of_b1, as_obstacles(res), equinox);
        test.chk(fmt::format("S6 wynik zasila qorv_cien_core (otwarty={:.2f}h, z brylami={:.2f}h)", otwarty,
                             zaslon),
                 zaslon < otwarty);
    });
    if (!failure) return;
    test.chk(fmt::format("S6 integracja z qorv_cien_core ({}: {})", shadow ? "BLAD" : "SKIP",
                         failure->type_name()),
             !shadow);
}

void check_empty_model(PrintedChecks& test) {
    constexpr std::string_view empty = R"(<CityModel xmlns="http://www.opengis.net/citygml/2.0"/>)";
    // An exception counts as false here, so the check demands an empty list and not merely some
    // way of refusing the document.
    test.chk("S7 pusty CityModel -> []",
             runtime::or_else([&] { return parsuj_citygml_lod1(empty).empty(); }, false));
}

void check_live_service(PrintedChecks& test, const runtime::Module& module) {
    if (runtime::environment_variable("QORV_BUD3D_LIVE") != "1") {
        return runtime::print_line(
            "  (S8 zywy test wylaczony — ustaw QORV_BUD3D_LIVE=1 by odpalic ostrozny strzal do GUGiK)");
    }
    const auto failure = runtime::attempt([&] {
        // System and year keep their defaults, so no conversion is needed and the search box is
        // simply the area widened by 50 on each side.
        const Buildings bud = pobierz_budynki(
            module,
            {.area = {{713300.0, 233900.0}, {713500.0, 234100.0}}, .margines = 50.0, .timeout = 90.0});
        test.chk(fmt::format("S8 ZYWY: pobrano budynki z GUGiK ({})", bud.size()), !bud.empty());
        if (bud.empty()) return;
        test.chk("S8 ZYWY: format (obrys,wys), wys>0",
                 bud.front().height > 0.0 && bud.front().footprint.size() > 2);
    });
    if (!failure) return;
    // Only a line is printed, without a check, so a network failure leaves the verdict alone. An
    // answer without buildings does fail, through the check above.
    runtime::print_line(fmt::format("  SKIP S8 (zywy) — siec/usluga niedostepna: {}: {}",
                                    failure->type_name(), failure->message()));
}

}  // namespace

bool _selftest(const runtime::Module& module) {
    PrintedChecks test;
    // This parse is not guarded: an exception from it leaves the self-test at once instead of
    // being counted as a failed check.
    const Buildings res = parsuj_citygml_lod1(syntet());
    test.chk(fmt::format("S1 sparsowano 3 budynki ({})", res.size()), res.size() == 3);
    check_first_building(test, res);
    check_other_buildings(test, res);
    check_version_one(test);
    check_shadow(test, module, res);
    check_empty_model(test);
    check_live_service(test, module);
    return test.finish();
}

}  // namespace qorv::buildings
