// The size and the resolution of an image, read from its header without decoding a pixel. Every reader gives
// nothing for bytes of another format and for a header that is damaged or cut short.
#pragma once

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

/// How the PNG reader takes a header chunk that the file cuts short.
enum class CutHeader {
    NoSize,        ///< it gives no size
    BytesPresent,  ///< a side is read from those of its bytes that are present, a shorter number; none is 0
};

/// The size as it is stored, which may be empty; a TIFF with a zero side has no size.
std::optional<PixelSize> image_size(ByteSource& source, ImageFormat format,
                                    CutHeader cut = CutHeader::NoSize);

/// Dots per inch along x, above zero. Only TIFF, PNG and JFIF state one here, the last two within their
/// first 64 KiB.
std::optional<double> image_dpi(ByteSource& source, ImageFormat format);

}  // namespace qorv
