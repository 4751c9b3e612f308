// The image headers by content, by every format's reader and by the title block's, and the georeference in a
// TIFF's own tags.
#include "common/image_header.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/tiff.hpp"
#include "geodata/raster/geotiff.hpp"
#include "input.hpp"

using namespace qorv;

namespace {

constexpr ImageFormat formats[] = {ImageFormat::Tiff, ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Bmp,
                                   ImageFormat::Gif};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryBytes file(std::string(fuzz::as_text(data, size)));
    static_cast<void>(format_of_content(file));
    // The title block's reader looks at the first 64 KiB alone, and never raises.
    if (const auto read = image_size_in_header(file.read(0, image_header_buffer)))
        fuzz::require(!read->is_empty());
    for (const ImageFormat format : formats) {
        try {
            static_cast<void>(image_size(file, format));
            if (const auto dpi = image_dpi(file, format)) fuzz::require(std::isfinite(*dpi) && *dpi > 0.0);
        } catch (const std::out_of_range&) {  // a field that the bytes end inside; the caller gives nothing
        }
    }
    if (const auto directory = TiffDirectory::read(file)) {
        for (const TiffEntry& entry : directory->entries())
            static_cast<void>(directory->numbers(entry.tag, 64));
    }
    if (const auto source = raster::_read_geotiff(file)) fuzz::require(source->aff.is_usable());
    return 0;
}
