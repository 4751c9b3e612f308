/*
 * Carries data both ways between Python dictionaries and the structs of the calculation.
 * publish_tables puts the built-in vehicles and corridors on the module, and later calls read them
 * from there, not from the C++ tables. For a sweep, vehicle_record merges the overrides into a
 * copy, read_unit and read_trailer turn that into numbers, and to_python builds the result. The
 * read_ functions for tracks take such a result apart again, so the keys written and the keys read
 * must stay the same.
 */
#include "terrain/swept_path/conversions.hpp"

#include <functional>
#include <utility>

#include "binding/runtime/sequences.hpp"
#include "common/arithmetic.hpp"

namespace qorv::swept_path {
namespace {

// Shared by read_body_tracks and to_python, so that both use the same key for the same corner.
constexpr std::pair<const char*, Point Corners::*> corner_keys[] = {
    {"fl", &Corners::fl}, {"fr", &Corners::fr}, {"rl", &Corners::rl}, {"rr", &Corners::rr}};

double dimension(py::handle record, const char* key) { return require_finite(runtime::real(record[key])); }

py::dict vehicle_entry(const DesignVehicle& vehicle) {
    // The names bind by the order of Unit's members, which read_unit relies on as well. All four
    // are numbers, so a changed order would still compile and swap them.
    const auto& [szer, L, FO, RO] = vehicle.unit;
    py::dict entry("dl"_a = vehicle.dl, "szer"_a = szer, "L"_a = L, "FO"_a = FO, "RO"_a = RO);
    if (vehicle.czlon) {
        entry["czlon"] = true;
        entry["L2"] = vehicle.czlon->L2;
        entry["hitch"] = vehicle.czlon->hitch;
    }
    return entry;
}

}  // namespace

void publish_tables(runtime::Module& module) {
    py::dict vehicles, corridors;
    for (const DesignVehicle& vehicle : POJAZDY) vehicles[py::cast(vehicle.name)] = vehicle_entry(vehicle);
    for (const auto& [name, radii] : KORYTARZ) {
        // read_corridor fetches these by position, 0 to 3, so the order here and there must match.
        corridors[py::cast(name)] =
            py::make_tuple(radii.R_zewn, radii.R_min_zewn, radii.R_wewn, radii.R_proj);
    }
    module.set("POJAZDY", vehicles);
    module.set("KORYTARZ", corridors);
}

py::dict vehicle_record(const runtime::Module& module, py::handle pojazd, py::handle overrides) {
    // The overrides go into a copy; written to the table itself, they would stay for all later
    // calls.
    py::dict record = runtime::dict_copy(module.get("POJAZDY")[pojazd]);
    if (!runtime::truth(overrides)) return record;
    for (const auto& [key, value] : runtime::dict_copy(overrides)) {
        // With {"L": None, "szer": 2.6} only szer changes.
        if (!value.is_none()) record[key] = value;
    }
    return record;
}

Unit read_unit(py::handle record) {
    // L is read first and the rest from left to right, which decides the error shown when several
    // dimensions are bad.
    const double L = dimension(record, "L");
    return {dimension(record, "szer"), L, dimension(record, "FO"), dimension(record, "RO")};
}

std::optional<Trailer> read_trailer(py::handle record) {
    // The flag decides, not the dimensions: an override of czlon with False drops the trailer
    // although L2 and hitch are still in the record.
    if (!runtime::truth(runtime::lookup(record, "czlon"))) return std::nullopt;
    const double hitch = dimension(record, "hitch");
    return Trailer{dimension(record, "L2"), hitch};
}

py::object corridor_entry(const runtime::Module& module, py::handle pojazd) {
    return runtime::lookup(module.get("KORYTARZ"), pojazd);
}

std::optional<Corridor> read_corridor(const runtime::Module& module, py::handle pojazd) {
    const py::object entry = corridor_entry(module, pojazd);
    if (entry.is_none()) return std::nullopt;
    const auto radius = [&](int index) { return runtime::real(runtime::item(entry, index)); };
    return Corridor{radius(0), radius(1), radius(2), radius(3)};
}

Sweep read_body_tracks(py::handle s) {
    if (!runtime::truth(s)) return {};
    Sweep sweep{.front = runtime::read_each(s["front"], runtime::plan_point)};
    // Fetched before the length check, so a dictionary without rogi raises even when its front
    // track is too short.
    const py::object rogi = s["rogi"];
    if (sweep.front.size() < 2) return {};

    // One Corners for each front point, which obwiednia_polygon counts on when it indexes both
    // with the same i. Surplus points in a corner's track are not read.
    sweep.rogi.resize(sweep.front.size());
    for (const auto& [key, corner] : corner_keys) {
        const py::object track = rogi[key];
        py::ssize_t station = 0;
        for (Corners& corners : sweep.rogi)
            corners.*corner = runtime::plan_point(runtime::item(track, station++));
    }
    return sweep;
}

std::optional<TrailerTracks> read_trailer_tracks(py::handle s) {
    const py::object czlon = runtime::lookup(s, "czlon");
    if (!runtime::truth(czlon)) return std::nullopt;
    const auto track = [&](const char* key) {
        // A missing track becomes an empty one, for which trailer_rectangle gives no rectangle.
        return runtime::read_each(runtime::lookup(czlon, key, py::tuple()), runtime::unpack_point);
    };
    return TrailerTracks{track("hitch"), track("rear2")};
}

std::vector<std::size_t> read_stations(py::handle stacje, std::size_t count) {
    std::vector<std::size_t> stations;
    for (const py::handle station : stacje) {
        // Compared as Python objects, because a Python integer can be too large for any C++ type;
        // only a value known to be in range is converted. With a count of 5, the stations 4, -1,
        // 5, 0 give 4 and 0: a negative index does not count from the end.
        if (station < py::int_(0) || station >= py::int_(count)) continue;
        stations.push_back(static_cast<std::size_t>(runtime::to_index(station)));
    }
    return stations;
}

Obstacles read_obstacles(py::handle przeszkody) {
    if (!runtime::truth(przeszkody)) return {};
    return runtime::read_each(przeszkody,
                              [](py::handle obs) { return runtime::read_each(obs, runtime::plan_point); });
}

py::dict to_python(const Sweep& sweep, const py::list& front, const py::dict& meta) {
    py::dict rogi;
    for (const auto& [key, corner] : corner_keys) {
        // One list per corner, each as long as the front track: the reverse of read_body_tracks.
        rogi[key] = runtime::list_of(sweep.rogi, std::mem_fn(corner));
    }
    py::object czlon = py::none();
    if (sweep.czlon) czlon = py::dict("hitch"_a = sweep.czlon->hitch, "rear2"_a = sweep.czlon->rear2);
    return py::dict("front"_a = front, "rear"_a = sweep.rear, "rogi"_a = rogi,
                    "off_tracking"_a = sweep.off_tracking, "szer"_a = meta["szer"], "czlon"_a = czlon,
                    "meta"_a = meta);
}

py::dict to_python(const Outline& outline) {
    return py::dict("obrys"_a = outline.obrys, "kola"_a = outline.kola, "detal"_a = outline.detal,
                    "naczepa"_a = outline.naczepa);
}

}  // namespace qorv::swept_path
