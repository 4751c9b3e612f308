/*
 * Carries a georeference between its C++ form and a Python dict. Outwards, every field is written
 * under its key. Inwards, the record is first derived afresh from the transform and the size, and
 * values present in the dict then replace the derived ones. The footprint depends on "dims" in
 * both directions.
 */
#include "geodata/raster/conversions.hpp"

#include <cstddef>
#include <cstdint>

#include "binding/runtime/sequences.hpp"

namespace qorv::raster {
namespace {

Affine affine_from(const py::object& coefficients) {
    using runtime::real;
    // The order A to F has to match that of `coefficients()`, or a record written by `to_python`
    // would come back as another transform.
    const auto [A, B, C, D, E, F] = runtime::unpack<6>(coefficients);
    return {real(A), real(B), real(C), real(D), real(E), real(F)};
}

// Only "aff" is required. A missing source becomes "?", and a system that is None or empty stays
// unset.
Source source_from(const py::dict& record) {
    Source source{affine_from(record["aff"]), record.contains("src") ? runtime::to_text(record["src"]) : "?"};
    if (runtime::truth(runtime::lookup(record, "crs"))) source.crs = runtime::to_text(record["crs"]);
    return source;
}

std::optional<PixelSize> dims_from(const py::dict& record) {
    // Missing, None and empty all mean that the size is unknown. A pair of zeros is not empty and
    // goes through as a size.
    if (!runtime::truth(runtime::lookup(record, "dims"))) return std::nullopt;
    const auto [width, height] = runtime::unpack<2>(record["dims"]);
    return PixelSize{width.cast<std::uint32_t>(), height.cast<std::uint32_t>()};
}

template <class Value>
void take_if_given(const py::dict& record, const char* key, Value& value) {
    // The presence of the key decides, not its value; without it the derived value stays.
    if (record.contains(key)) value = record[key].cast<Value>();
}

}  // namespace

py::tuple to_python(PixelSize size) { return py::make_tuple(size.width, size.height); }

py::dict to_python(const Georeference& geo) {
    py::dict record("aff"_a = runtime::as_tuple(geo.aff.coefficients()), "src"_a = geo.src, "crs"_a = geo.crs,
                    "dims"_a = py::none(), "px_x"_a = geo.px_x, "px_y"_a = geo.px_y,
                    "obrot_deg"_a = geo.obrot_deg);
    // Without a footprint "dims" stays None and the keys below are absent, not None.
    if (const auto& footprint = geo.footprint) {
        py::dict rogi;
        for (std::size_t i = 0; i < ROG_KEY.size(); ++i) rogi[ROG_KEY[i].code] = footprint->rogi[i];
        record["dims"] = to_python(footprint->dims);
        record["rog_ll"] = footprint->rog_ll;
        record["rogi"] = rogi;
        record["szer_swiat"] = footprint->szer_swiat;
        record["wys_swiat"] = footprint->wys_swiat;
    }
    return record;
}

Georeference georeference_from(const py::dict& record) {
    // Has to come first: derived after the overrides, the values would wipe out those given.
    Georeference geo = _wzbogac(source_from(record), dims_from(record));
    take_if_given(record, "px_x", geo.px_x);
    take_if_given(record, "px_y", geo.px_y);
    take_if_given(record, "obrot_deg", geo.obrot_deg);
    // With no size there is no footprint, and corners or extents in the dict are not read.
    if (auto& footprint = geo.footprint) {
        // Starts empty, so a dict without "rogi" changes no corner, and one with only some corners
        // replaces just those.
        py::dict rogi;
        take_if_given(record, "rogi", rogi);
        for (std::size_t i = 0; i < ROG_KEY.size(); ++i)
            take_if_given(rogi, ROG_KEY[i].code, footprint->rogi[i]);
        take_if_given(record, "rog_ll", footprint->rog_ll);
        take_if_given(record, "szer_swiat", footprint->szer_swiat);
        take_if_given(record, "wys_swiat", footprint->wys_swiat);
    }
    return geo;
}

}  // namespace qorv::raster
