// Where the pixels of a raster image lie in the world.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/image_header.hpp"
#include "common/point.hpp"

namespace qorv::raster {

/// x = A·col + B·row + C, y = D·col + E·row + F. Columns run to the right and rows downwards from the centre
/// of the upper-left pixel.
struct Affine {
    double A, B, C, D, E, F;

    constexpr Point at(double col, double row) const {
        return {A * col + B * row + C, D * col + E * row + F};
    }
    constexpr Point column_step() const { return {A, D}; }
    constexpr Point row_step() const { return {B, E}; }
    constexpr std::array<double, 6> coefficients() const { return {A, B, C, D, E, F}; }

    /// False when a coefficient is not finite or the image would collapse into a line.
    bool is_usable() const;
};

/// What one file says about an image.
struct Source {
    Affine aff;
    std::string src;                 ///< its name in the report
    std::optional<std::string> crs;  ///< "EPSG:2180", or the name of a system
};

struct CornerName {
    const char* code;
    std::string_view text_key;
};

/// Clockwise from the upper left of the image as it is stored.
inline constexpr std::array<CornerName, 4> ROG_KEY{{
    {"LG", "georaster.rog_lg"},
    {"PG", "georaster.rog_pg"},
    {"PD", "georaster.rog_pd"},
    {"LD", "georaster.rog_ld"},
}};

/// The ground that an image covers, to the outer edges of its outer pixels.
struct Footprint {
    PixelSize dims;
    Point rog_ll;
    std::array<Point, 4> rogi;  ///< in the order of ROG_KEY
    double szer_swiat;
    double wys_swiat;
};

struct Georeference : Source {
    double px_x;
    double px_y;
    double obrot_deg;                    ///< of the rows, counter-clockwise from the x axis
    std::optional<Footprint> footprint;  ///< only when the size of the image is known

    /// False where a finite model still puts a pixel size, a corner or the extent beyond the range of
    /// numbers; such a georeference can be neither reported nor placed.
    bool is_finite() const;
};

/// Adds what follows from the model and the size.
Georeference _wzbogac(Source source, std::optional<PixelSize> dims);

}  // namespace qorv::raster
