/*
 * Completes an affine model with pixel sizes, rotation and, if the image size is known, the ground
 * covered, and tests whether the numbers can be used.
 */
#include "geodata/raster/georeference.hpp"

#include <cmath>
#include <utility>

#include "common/arithmetic.hpp"

namespace qorv::raster {
namespace {

Footprint footprint_of(const Georeference& geo, PixelSize dims) {
    // Whole numbers are pixel centres, so the outer edges lie half a pixel further out: a width of
    // 100 runs from -0.5 to 99.5.
    const double left = -0.5, right = dims.width - 0.5;
    const double top = -0.5, bottom = dims.height - 0.5;
    const Affine& aff = geo.aff;
    return {.dims = dims,
            .rog_ll = aff.at(left, bottom),
            .rogi = {aff.at(left, top), aff.at(right, top), aff.at(right, bottom), aff.at(left, bottom)},
            .szer_swiat = dims.width * geo.px_x,
            .wys_swiat = dims.height * geo.px_y};
}

}  // namespace

// Equal products mean that the column and row steps are parallel, or one is zero.
bool Affine::is_usable() const { return all_finite({A, B, C, D, E, F}) && A * E != B * D; }

bool Georeference::is_finite() const {
    if (!all_finite({px_x, px_y, obrot_deg})) return false;
    return !footprint || (all_finite({footprint->szer_swiat, footprint->wys_swiat}) &&
                          qorv::is_finite(footprint->rogi) && qorv::is_finite(footprint->rog_ll));
}

Georeference _wzbogac(Source source, std::optional<PixelSize> dims) {
    // Both steps are taken before source is moved from.
    const Point along = source.aff.column_step();
    const Point down = source.aff.row_step();
    Georeference geo{std::move(source), length(along), length(down), degrees(angle_of(along))};
    if (dims) geo.footprint = footprint_of(geo, *dims);
    return geo;
}

}  // namespace qorv::raster
