#include "common/image_header.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/text.hpp"
#include "common/tiff.hpp"

namespace qorv {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t resolution_window = 65536;
constexpr double metres_per_inch = 0.0254;
constexpr double centimetres_per_inch = 2.54;

std::uint16_t big16(std::string_view bytes, std::size_t at) {
    return field_at<std::uint16_t>(bytes, at, ByteOrder::Big);
}

std::uint32_t big32(std::string_view bytes, std::size_t at) {
    return field_at<std::uint32_t>(bytes, at, ByteOrder::Big);
}

// TIFF

constexpr std::uint16_t image_width_tag = 256;
constexpr std::uint16_t image_length_tag = 257;
constexpr std::uint16_t x_resolution_tag = 282;
constexpr std::uint16_t resolution_unit_tag = 296;
constexpr std::uint16_t unit_inch = 2;
constexpr std::uint16_t unit_centimetre = 3;

std::uint32_t tiff_side(const TiffDirectory& directory, std::uint16_t tag) {
    const TiffEntry* const entry = directory.find(tag);
    if (entry == nullptr) return 0;
    if (entry->type == TiffType::Short) return field_at<std::uint16_t>(entry->field, 0, directory.order());
    return field_at<std::uint32_t>(entry->field, 0, directory.order());
}

std::optional<PixelSize> tiff_size(ByteSource& source) {
    const auto directory = TiffDirectory::read(source);
    if (!directory) return std::nullopt;
    const PixelSize size{tiff_side(*directory, image_width_tag), tiff_side(*directory, image_length_tag)};
    if (size.is_empty()) return std::nullopt;
    return size;
}

std::optional<double> tiff_dpi(ByteSource& source) {
    const auto directory = TiffDirectory::read(source);
    if (!directory) return std::nullopt;
    const ByteOrder order = directory->order();

    double resolution = 0.0;
    std::uint16_t unit = unit_inch;
    for (const TiffEntry& entry : directory->entries()) {
        if (entry.tag == resolution_unit_tag) unit = field_at<std::uint16_t>(entry.field, 0, order);
        if (entry.tag != x_resolution_tag || entry.type != TiffType::Rational) continue;

        const auto fraction = source.read_exactly(field_at<std::uint32_t>(entry.field, 0, order), 8);
        if (!fraction) return std::nullopt;
        const double numerator = field_at<std::uint32_t>(*fraction, 0, order);
        const double denominator = field_at<std::uint32_t>(*fraction, 4, order);
        resolution = denominator != 0.0 ? numerator / denominator : 0.0;
    }

    if (resolution == 0.0) return std::nullopt;
    if (unit == unit_inch) return resolution;
    if (unit == unit_centimetre) return resolution * centimetres_per_inch;
    return std::nullopt;
}

// PNG

/// The big-endian number in the four bytes from `at`, or in those of them that the bytes hold.
std::uint32_t big32_present(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < std::min(at + 4, bytes.size()); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::optional<PixelSize> png_size(ByteSource& source) {
    constexpr std::size_t header_size = 24;  // signature, chunk length and type, width, height
    const std::string header = source.read(0, header_size);
    if (!header.starts_with(png_signature) || header.size() < header_size ||
        header.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return PixelSize{big32(header, 16), big32(header, 20)};
}

std::optional<double> png_dpi(ByteSource& source) {
    constexpr std::size_t chunk_frame = 12;  // length, type and checksum
    constexpr char unit_metre = 1;

    const std::string head = source.read(0, resolution_window);
    if (!head.starts_with(png_signature)) return std::nullopt;

    for (std::string_view chunk = std::string_view(head).substr(png_signature.size());
         chunk.size() >= chunk_frame;) {
        const std::string_view type = chunk.substr(4, 4);
        if (type == "pHYs" && chunk.size() > 16) {
            const std::uint32_t per_unit = big32(chunk, 8);
            if (chunk[16] != unit_metre || per_unit == 0) return std::nullopt;
            return per_unit * metres_per_inch;
        }
        const std::uint32_t data_size = big32(chunk, 0);
        if (type == "IDAT" || type == "IEND" || data_size > chunk.size() - chunk_frame) break;
        chunk.remove_prefix(chunk_frame + data_size);
    }
    return std::nullopt;
}

// JPEG

constexpr std::string_view start_of_image = "\xFF\xD8";

struct Marker {
    unsigned char code;
    std::uint64_t segment;  ///< the offset of what follows the code
};

/// Stray bytes before a marker are passed over, and so are the FF bytes that may pad it.
std::optional<Marker> next_marker(ByteCursor& bytes, std::uint64_t at) {
    bool introduced = false;
    for (std::string_view block; !(block = bytes.from(at)).empty();) {
        for (const char byte : block) {
            ++at;
            if (byte == '\xFF')
                introduced = true;
            else if (introduced)
                return Marker{static_cast<unsigned char>(byte), at};
        }
    }
    return std::nullopt;
}

/// C4, C8 and CC lie in the range of the frame headers, but introduce tables or are reserved.
bool starts_frame(unsigned char code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

/// A file may hold millions of empty segments before its frame, or none: the walk reads in blocks.
std::optional<PixelSize> jpeg_size(ByteSource& source) {
    ByteCursor bytes(source);
    if (bytes.exactly(0, start_of_image.size()) != start_of_image) return std::nullopt;

    auto marker = next_marker(bytes, start_of_image.size());
    while (marker && !starts_frame(marker->code)) {
        const auto length = bytes.exactly(marker->segment, 2);
        if (!length) return std::nullopt;
        marker = next_marker(bytes, marker->segment + big16(*length, 0));
    }

    // Length, sample precision, lines, samples per line.
    const auto frame = marker ? bytes.exactly(marker->segment, 7) : std::nullopt;
    if (!frame) return std::nullopt;
    return PixelSize{big16(*frame, 5), big16(*frame, 3)};
}

std::optional<double> jpeg_dpi(ByteSource& source) {
    constexpr char dots_per_inch = 1;
    constexpr char dots_per_centimetre = 2;

    // Identifier, version, unit, density along x.
    const std::string head = source.read(0, resolution_window);
    const std::size_t jfif = head.find("JFIF\0"sv);
    if (jfif == head.npos || head.size() - jfif < 10) return std::nullopt;
    const char unit = head[jfif + 7];
    const double density = big16(head, jfif + 8);

    if (density == 0.0) return std::nullopt;
    if (unit == dots_per_inch) return density;
    if (unit == dots_per_centimetre) return density * centimetres_per_inch;
    return std::nullopt;
}

// BMP and GIF

std::optional<PixelSize> bmp_size(ByteSource& source) {
    const auto header = source.read_exactly(0, 26);
    if (!header || !header->starts_with("BM")) return std::nullopt;

    // The sides are signed: a negative height says that the rows run from the top.
    const auto side = [&](std::size_t at) {
        const auto stored =
            static_cast<std::int32_t>(field_at<std::uint32_t>(*header, at, ByteOrder::Little));
        return static_cast<std::uint32_t>(std::abs(std::int64_t{stored}));
    };
    return PixelSize{side(18), side(22)};
}

std::optional<PixelSize> gif_size(ByteSource& source) {
    const auto header = source.read_exactly(0, 10);
    if (!header || !header->starts_with("GIF8")) return std::nullopt;
    return PixelSize{field_at<std::uint16_t>(*header, 6, ByteOrder::Little),
                     field_at<std::uint16_t>(*header, 8, ByteOrder::Little)};
}

// The header buffer of the title block's reader

std::optional<PixelSize> unless_empty(PixelSize size) {
    if (size.is_empty()) return std::nullopt;
    return size;
}

/// The first frame header's size, the markers walked from just after the start of the image while ten bytes
/// from the walk's position lie in the buffer: a byte other than FF is passed over on its own, a marker
/// without a length field (D0 to D9) takes two bytes, and every other one, FF and 01 among them, a segment of
/// its stated length, which must be at least 2.
std::optional<PixelSize> jpeg_size_in_header(std::string_view header) {
    const auto byte_at = [&](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    for (std::size_t i = start_of_image.size(); i + 9 < header.size();) {
        if (byte_at(i) != 0xFF) {
            ++i;
            continue;
        }
        const unsigned char marker = byte_at(i + 1);
        if (starts_frame(marker)) return unless_empty({big16(header, i + 7), big16(header, i + 5)});
        if (marker >= 0xD0 && marker <= 0xD9) {
            i += 2;
            continue;
        }
        const std::size_t length = big16(header, i + 2);
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

using Clue = std::pair<std::string_view, ImageFormat>;

constexpr Clue extensions[] = {
    {".tif", ImageFormat::Tiff}, {".tiff", ImageFormat::Tiff}, {".png", ImageFormat::Png},
    {".jpg", ImageFormat::Jpeg}, {".jpeg", ImageFormat::Jpeg}, {".bmp", ImageFormat::Bmp},
    {".gif", ImageFormat::Gif},
};

constexpr Clue signatures[] = {
    {"II", ImageFormat::Tiff},           {"MM", ImageFormat::Tiff}, {png_signature, ImageFormat::Png},
    {start_of_image, ImageFormat::Jpeg}, {"BM", ImageFormat::Bmp},  {"GIF8", ImageFormat::Gif},
};

}  // namespace

ImageFormat format_of_extension(std::string_view extension) {
    const std::string lowered = to_lower(extension);
    for (const auto& [known, format] : extensions) {
        if (lowered == known) return format;
    }
    return ImageFormat::Unknown;
}

ImageFormat format_of_content(ByteSource& source) {
    const std::string start = source.read(0, png_signature.size());
    for (const auto& [signature, format] : signatures) {
        if (start.starts_with(signature)) return format;
    }
    return ImageFormat::Unknown;
}

std::optional<PixelSize> image_size_in_header(std::string_view header) {
    // The first signature that matches decides; a header too short for its sides gives none.
    if (header.starts_with(png_signature)) {
        if (header.size() < 16 || header.compare(12, 4, "IHDR") != 0) return std::nullopt;
        return unless_empty({big32_present(header, 16), big32_present(header, 20)});
    }
    if (header.starts_with("\xFF\xD8\xFF")) return jpeg_size_in_header(header);
    MemoryBytes bytes{std::string(header)};
    const auto size = header.starts_with("BM") ? bmp_size(bytes) : gif_size(bytes);
    return size ? unless_empty(*size) : std::nullopt;
}

std::optional<PixelSize> image_size(ByteSource& source, ImageFormat format) {
    switch (format) {
        case ImageFormat::Tiff: return tiff_size(source);
        case ImageFormat::Png: return png_size(source);
        case ImageFormat::Jpeg: return jpeg_size(source);
        case ImageFormat::Bmp: return bmp_size(source);
        case ImageFormat::Gif: return gif_size(source);
        default: return std::nullopt;
    }
}

std::optional<double> image_dpi(ByteSource& source, ImageFormat format) {
    switch (format) {
        case ImageFormat::Tiff: return tiff_dpi(source);
        case ImageFormat::Png: return png_dpi(source);
        case ImageFormat::Jpeg: return jpeg_dpi(source);
        default: return std::nullopt;
    }
}

}  // namespace qorv
