#include "geodata/raster/geotiff.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "common/tiff.hpp"

namespace qorv::raster {
namespace {

constexpr double pixel_is_area = 1;
constexpr double undefined_system = 0;
constexpr double user_defined_system = 32767;

/// The key directory: a header and the keys, each a row of four numbers.
class GeoKeys {
public:
    explicit GeoKeys(const TiffDirectory& tags) {
        constexpr std::size_t row = 4;
        constexpr std::size_t most_keys = 65535;

        const auto numbers = tags.numbers(geotiff::key_directory_tag, row + row * most_keys);
        if (numbers.size() < row || tags.find(geotiff::key_directory_tag)->type == TiffType::Double) return;

        const auto promised = static_cast<std::size_t>(numbers[3]);
        const std::size_t present = numbers.size() / row - 1;
        is_whole_ = present >= promised;
        for (std::size_t key = 1; key <= std::min(promised, present); ++key) {
            const double id = numbers[row * key], location = numbers[row * key + 1];
            keys_.emplace(id, location == 0 ? std::optional(numbers[row * key + 3]) : std::nullopt);
        }
    }

    /// A directory that is cut short cannot tell that a key is absent.
    bool lacks(std::uint16_t id) const { return is_whole_ && !keys_.contains(id); }

    /// Nothing also when the value is kept in another tag.
    std::optional<double> value(std::uint16_t id) const {
        const auto key = keys_.find(id);
        return key != keys_.end() ? key->second : std::nullopt;
    }

private:
    std::map<double, std::optional<double>> keys_;
    bool is_whole_ = false;
};

/// A projected file often names its geographic base too, which is not the system of its coordinates.
std::optional<std::string> _geotiff_crs(const GeoKeys& keys) {
    const bool geographic = keys.lacks(geotiff::projected_system_key);
    const auto code = keys.value(geographic ? geotiff::geographic_system_key : geotiff::projected_system_key);
    if (!code || code == undefined_system || code == user_defined_system) return std::nullopt;
    return fmt::format("EPSG:{:.0f}", *code);
}

/// From the 4 × 4 matrix, or else from the pixel scale and the first tiepoint.
std::optional<Affine> stored_model(const TiffDirectory& tags) {
    const auto m = tags.numbers(geotiff::transformation_tag, 16);
    if (m.size() == 16) return Affine{m[0], m[1], m[3], m[4], m[5], m[7]};

    const auto scale = tags.numbers(geotiff::pixel_scale_tag, 2);
    const auto tiepoint = tags.numbers(geotiff::tiepoint_tag, 6);
    if (scale.size() < 2 || tiepoint.size() < 6) return std::nullopt;
    const Point pixel{tiepoint[0], tiepoint[1]};
    const Point world{tiepoint[3], tiepoint[4]};
    return Affine{scale[0], 0.0, world.x - pixel.x * scale[0], 0.0, -scale[1], world.y + pixel.y * scale[1]};
}

}  // namespace

std::optional<Source> _read_geotiff(ByteSource& file) {
    const auto tags = TiffDirectory::read(file);
    auto aff = tags && tags->is_complete() ? stored_model(*tags) : std::nullopt;
    if (!aff) return std::nullopt;

    const GeoKeys keys(*tags);
    if (keys.value(geotiff::raster_type_key) == pixel_is_area) {
        // Such a file counts from the corner of the first pixel.
        aff->C += (aff->A + aff->B) / 2.0;
        aff->F += (aff->D + aff->E) / 2.0;
    }
    if (!aff->is_usable()) return std::nullopt;
    return Source{*aff, "GeoTIFF (tagi)", _geotiff_crs(keys)};
}

}  // namespace qorv::raster
