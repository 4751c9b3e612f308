/*
 * Fetches the buildings around a requested area, working in the models' system from the first step
 * to the last but one. The request's box is widened and converted, its centre picks the county,
 * the county's archive is downloaded or taken from the temporary folder, and its CityGML members
 * are parsed and filtered by the box. Only the footprints that remain are converted back to the
 * caller's system. Each stage either delivers or raises, and an archive that yields nothing
 * readable is deleted on the way out.
 */
#include "geodata/buildings/fetch.hpp"

#include <fmt/format.h>

#include <array>
#include <span>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/zip.hpp"
#include "binding/suite/geoportal.hpp"
#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::buildings {
namespace {

// The search path has to be set before the wrapper is constructed, which is why callers go through
// here.
suite::Geoportal load_geoportal(const runtime::Module& module) {
    module.search_own_folder_first();
    return {};
}

/// Compared with the models' system by value, so that 2180.0 is that system and 2180.5 is not.
bool is_model_system(const suite::EpsgCode& srid) {
    return std::visit([](auto code) { return code == MODEL_SRID; }, srid);
}

/// As a message shows it: a float is cut to a whole number.
std::int64_t decimal(const suite::EpsgCode& srid) {
    if (const auto* whole = std::get_if<std::int64_t>(&srid)) return *whole;
    return to_integer(std::get<double>(srid));
}

// Points already in 2180 return before the geoportal module is touched, so such requests work
// without it. Only a failure to load it gets the message below; an error from przelicz itself
// passes through unchanged.
void _przelicz_do_2180(const runtime::Module& module, std::span<Point> points, const suite::EpsgCode& srid) {
    if (is_model_system(srid)) return;
    std::optional<suite::Geoportal> geoportal;
    if (const auto failure = runtime::attempt([&] { geoportal = load_geoportal(module); })) {
        throw RuntimeError(fmt::format(
            "Transformacja {}->2180 wymaga qorv_geoportal_core (obok w folderze skrypty). Blad: {}",
            decimal(srid), failure->message()));
    }
    for (Point& p : points) p = geoportal->przelicz(p, srid, MODEL_SRID);
}

/// The grids are turned against each other, so each of the four corners may be an extreme.
Box query_box(const runtime::Module& module, const Request& request) {
    // The margin is added before the conversion, so it counts in the units of the request's
    // system.
    const auto [low, high] = request.area.widened(request.margines);
    std::array corners = {low, high, Point{low.x, high.y}, Point{high.x, low.y}};
    _przelicz_do_2180(module, corners, request.srid);
    return *bounds(corners);
}

// The outline must hold at least one point, since the result of bounds is dereferenced unchecked.
bool _bbox_przecina(const Points& obrys, const Box& box) { return bounds(obrys)->overlaps(box); }

bool is_citygml(std::string_view member) {
    const std::string name = to_lower(member);
    return name.ends_with(".gml") || name.ends_with(".xml");
}

/// A broken member is skipped; nothing when every member is broken.
std::optional<Buildings> read_members(const runtime::ZipReader& archive, const Box& box) {
    Buildings kept;
    int tried = 0;
    int parsed = 0;
    for (const std::string& name : archive.names()) {
        if (!is_citygml(name)) continue;
        ++tried;
        auto member = runtime::or_nothing([&] { return parsuj_citygml_lod1(archive.read(name)); });
        if (!member) continue;
        ++parsed;
        for (Building& building : *member) {
            if (_bbox_przecina(building.footprint, box)) kept.push_back(std::move(building));
        }
    }
    // An archive without any CityGML member gives an empty list, not nothing, and so does one
    // whose buildings all lie outside the box.
    if (tried > 0 && parsed == 0) return std::nullopt;
    return kept;
}

/// The cache never expires, so an archive that is of no use has to leave it now.
Buildings read_archive(const std::string& path, const County& county, const Box& box) {
    std::optional<Buildings> found;
    const auto failure = runtime::attempt([&] { found = read_members(runtime::ZipReader(path), box); });
    if (found) return std::move(*found);
    // The reader was a temporary inside the lambda, so it is gone before the file is removed. A
    // failed removal is ignored so that it cannot hide the error raised below.
    runtime::ignore_errors([&] { runtime::remove_file(path); });
    if (failure) failure->rethrow();
    throw RuntimeError("Nie udalo sie odczytac zadnego pliku CityGML z archiwum: " + county.link);
}

// Loading and converting share one guard here, so a failure of either raises the same message and
// no half-converted list is returned.
void convert_back(const runtime::Module& module, Buildings& buildings, const suite::EpsgCode& srid) {
    const auto failure = runtime::attempt([&] {
        const suite::Geoportal geoportal = load_geoportal(module);
        for (Building& building : buildings) {
            for (Point& p : building.footprint) p = geoportal.przelicz(p, MODEL_SRID, srid);
        }
    });
    if (failure) {
        throw RuntimeError(fmt::format("Pobrano dane, ale transform 2180->{} niedostepny: {}", decimal(srid),
                                       failure->message()));
    }
}

}  // namespace

Buildings pobierz_budynki(const runtime::Module& module, const Request& request) {
    const Box box = query_box(module, request);
    const auto county = _link_powiatu(module, box.centre(), request.rok, request.timeout);
    if (!county) {
        throw RuntimeError(fmt::format(
            "GUGiK ModeleBudynkow3D: brak modelu LOD1 {} w tym punkcie (EPSG:2180 E={:.1f} N={:.1f}). "
            "Sprawdz rok/pokrycie albo czy rysunek jest w ukladzie PL (2000/1992).",
            request.rok, box.centre().x, box.centre().y));
    }
    Buildings buildings =
        read_archive(_pobierz_zip_powiatu(*county, request.rok, request.timeout), *county, box);
    if (!is_model_system(request.srid) && !buildings.empty()) convert_back(module, buildings, request.srid);
    return buildings;
}

}  // namespace qorv::buildings
