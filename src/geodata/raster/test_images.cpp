/*
 * Builds tiny PNG, JPEG and GeoTIFF files as byte strings and writes each in a single call.
 * Multi-byte numbers go through packed, which fixes the width and byte order of a field:
 * big-endian for PNG and JPEG, little-endian for TIFF. The TIFF helpers stack on it, from numbers
 * to tag values to a whole file whose offsets follow from the number of tags.
 */
#include "geodata/raster/test_images.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "binding/runtime/files.hpp"
#include "common/tiff.hpp"
#include "geodata/raster/geotiff.hpp"

namespace qorv::raster {
namespace {

// The template argument sets the width of each field, so another integer type would shift all that
// follows. Bytes are made lowest first and turned round for Big: the 16-bit 0x1234 gives 34 12, or
// 12 34 in Big.
template <class Unsigned>
std::string packed(ByteOrder order, std::initializer_list<Unsigned> values) {
    std::string bytes;
    for (const std::uint64_t value : values) {
        std::string field;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) field += static_cast<char>(value >> 8 * i);
        if (order == ByteOrder::Big) std::ranges::reverse(field);
        bytes += field;
    }
    return bytes;
}

std::string tiff_shorts(std::initializer_list<std::uint16_t> values) {
    return packed(ByteOrder::Little, values);
}
std::string tiff_longs(std::initializer_list<std::uint32_t> values) {
    return packed(ByteOrder::Little, values);
}

// bit_cast keeps the bits of the double, where a plain conversion would cut it to an integer.
std::string tiff_doubles(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values)
        bytes += packed(ByteOrder::Little, {std::bit_cast<std::uint64_t>(value)});
    return bytes;
}

struct TiffTag {
    std::uint16_t number;
    TiffType type;
    // The number of values, not of bytes: three doubles have count 3 and take 24 bytes.
    std::uint32_t count;
    std::string values;  ///< four bytes or more
};

/// The header, one directory, and behind it the values that do not fit their entries. `tags` must ascend.
std::string tiff_file(std::initializer_list<TiffTag> tags) {
    constexpr std::uint16_t magic = 42;
    constexpr std::uint32_t header_size = 8, count_size = 2, entry_size = 12, field_size = 4;
    // Offsets count from the start of the file. With five tags this is 8 + 2 + 60 + 4 = 74.
    const std::size_t data_start = header_size + count_size + entry_size * tags.size() + field_size;

    std::string directory = tiff_shorts({static_cast<std::uint16_t>(tags.size())});
    std::string data;
    for (const TiffTag& tag : tags) {
        directory +=
            tiff_shorts({tag.number, static_cast<std::uint16_t>(tag.type)}) + tiff_longs({tag.count});
        // Exactly four bytes stand in the entry itself; for longer values the entry holds their
        // offset.
        if (tag.values.size() == field_size) {
            directory += tag.values;
        } else {
            // The offset is taken before the values are added. In _mk_geotiff the three long
            // values start at 74, 98 and 146.
            directory += tiff_longs({static_cast<std::uint32_t>(data_start + data.size())});
            data += tag.values;
        }
    }
    const std::string no_next_directory = tiff_longs({0});
    return "II" + tiff_shorts({magic}) + tiff_longs({header_size}) + directory + no_next_directory + data;
}

}  // namespace

void _mk_min_png(std::string_view path, PixelSize size) {
    // 8 bits of true colour; compression, filter and interlace 0.
    const std::string header = packed(ByteOrder::Big, {size.width, size.height}) +
                               packed<std::uint8_t>(ByteOrder::Big, {8, 2, 0, 0, 0});
    // The length covers the 13 bytes of data alone, not the chunk's name or checksum.
    const std::string length = packed(ByteOrder::Big, {static_cast<std::uint32_t>(header.size())});
    const std::string no_checksum(4, '\0');
    runtime::write_bytes(path, "\x89PNG\r\n\x1A\n" + length + "IHDR" + header + no_checksum);
}

void _mk_min_jpeg(std::string_view path, std::uint16_t width, std::uint16_t height) {
    const auto words = [](std::initializer_list<std::uint16_t> values) {
        return packed(ByteOrder::Big, values);
    };
    constexpr std::uint16_t start_of_image = 0xFFD8, baseline_frame = 0xFFC0, end_of_image = 0xFFD9;
    // Counts its own two bytes: 2 + 1 + 4 + 1 + 3 * 3 = 17. It must change together with
    // `components`.
    constexpr std::uint16_t frame_length = 17;
    constexpr char precision = 8, components = 3;

    // Height stands before width in a JPEG frame, the reverse of the PNG header.
    const std::string frame = words({baseline_frame, frame_length}) + precision + words({height, width}) +
                              components + std::string(3 * components, '\0');
    runtime::write_bytes(path, words({start_of_image}) + frame + words({end_of_image}));
}

// In the key entry, location 0 means that the value 2180 stands in the entry itself. The tiepoint
// ties pixel (0, 0, 0) to the given point, and the tags are listed in the ascending order that
// tiff_file needs.
void _mk_geotiff(std::string_view path, PixelSize size, Point scale, Point tiepoint) {
    constexpr std::uint16_t width_tag = 256, length_tag = 257;
    // Version 1, revision 1.0, one key; then that key.
    const std::string keys =
        tiff_shorts({1, 1, 0, 1}) + tiff_shorts({geotiff::projected_system_key, 0, 1, 2180});
    const std::string file = tiff_file({
        {width_tag, TiffType::Long, 1, tiff_longs({size.width})},
        {length_tag, TiffType::Long, 1, tiff_longs({size.height})},
        {geotiff::pixel_scale_tag, TiffType::Double, 3, tiff_doubles({scale.x, scale.y, 0})},
        {geotiff::tiepoint_tag, TiffType::Double, 6, tiff_doubles({0, 0, 0, tiepoint.x, tiepoint.y, 0})},
        {geotiff::key_directory_tag, TiffType::Short, 8, keys},
    });
    runtime::write_bytes(path, file);
}

}  // namespace qorv::raster
