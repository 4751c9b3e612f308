// The size and the resolution of an image, read from its header without decoding a pixel. Every reader gives
// nothing for bytes of another format and for a header that is damaged or cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/byte_source.hpp"

namespace qorv {

enum class ImageFormat { Unknown, Tiff, Png, Jpeg, Bmp, Gif };

/// By a file name's extension, given with its point, in either letter case.
ImageFormat format_of_extension(std::string_view extension);

/// By the signature in the first bytes.
ImageFormat format_of_content(ByteSource& source);

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    constexpr bool is_empty() const { return width == 0 || height == 0; }

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// The size as it is stored, which may be empty; a TIFF with a zero side has no size.
std::optional<PixelSize> image_size(ByteSource& source, ImageFormat format);

/// How much of a file the title block's readers look at: its first bytes, read at once.
inline constexpr std::size_t image_header_buffer = 65536;

/// The size that these first bytes of a file state, as the title block reads them: a PNG, JPEG, BMP or GIF
/// image recognised by its signature, a JPEG's markers walked within the bytes alone, a PNG's header chunk
/// read from those of its bytes that are present. Nothing for an empty side, another format or a TIFF.
std::optional<PixelSize> image_size_in_header(std::string_view header);

/// Dots per inch along x, above zero. Only TIFF, PNG and JFIF state one here, the last two within their
/// first 64 KiB.
std::optional<double> image_dpi(ByteSource& source, ImageFormat format);

}  // namespace qorv
