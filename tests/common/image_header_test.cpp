/*
 * Checks the readers of image size, resolution and TIFF directories against files built byte by
 * byte from hexadecimal text. The builders at the top make the pieces, and the sample table joins
 * them to the expected answers; it feeds both the plain comparison and the damage test at the end.
 * Two ways to a size are set side by side: `image_size` walks a byte source, while
 * `image_size_in_header` gets a string of first bytes and refuses some input that the other takes.
 * Further tests cover TIFF values cut off by the file's end and the number of reads a long JPEG
 * costs.
 */
#include "common/image_header.hpp"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "common/tiff.hpp"

namespace qorv {
namespace {

/// Bytes written as pairs of hexadecimal digits; blanks only group them.
std::string hex(std::string_view digits) {
    std::string bytes, pair;
    for (const char digit : digits) {
        if (digit != ' ') pair += digit;
        // A digit waits in `pair` for its partner, and the exchange empties it for the next byte;
        // an odd last digit is dropped.
        if (pair.size() == 2) bytes += static_cast<char>(std::stoi(std::exchange(pair, {}), nullptr, 16));
    }
    return bytes;
}

// The signature, the chunk length and IHDR fill bytes 0 to 15, the width 16 to 19 and the height
// 20 to 23, so the cuts made below at 20 to 24 bytes fall in or beside the height.
const std::string png_start =
    hex("89504E470D0A1A0A 0000000D") + "IHDR" + hex("00000064 00000032 0802000000 00000000");
// 500 per metre times 0.0254 gives the 12.7 dpi expected below.
const std::string png_500_per_metre = hex("00000009") + "pHYs" + hex("000001F4 000001F4 01 00000000");
const std::string jpeg_frame = hex("FFC0 0011 08 0014 000A 03 012200 021101 031101 FFD9");
// The length FFFF counts its own two bytes, which leaves 65533 for the content.
const std::string jpeg_metadata = hex("FFE1 FFFF") + std::string(65533, '\xC0');

// The vertical density stays 1, so an expected 300 dpi has to come from the horizontal one.
std::string jfif(std::string_view unit_and_density) {
    return hex("FFD8 FFE0 0010") + "JFIF" + hex("00 0101") + hex(unit_and_density) + hex("0001 0000");
}

/// 200 by 100 in SHORT values, with a resolution at offset 74 and two DOUBLE values at offset 82.
std::string big_endian_tiff(std::string_view unit, std::string_view resolution) {
    // A SHORT sits at the front of its four-byte field, hence 00C80000 for 200. The 8 bytes of
    // header, 2 of count, five entries of 12 and 4 of next offset add up to 74.
    return "MM" + hex("002A 00000008 0005") + hex("0100 0003 00000001 00C80000") +
           hex("0101 0003 00000001 00640000") + hex("011A 0005 00000001 0000004A") +
           hex("0128 0003 00000001") + hex(unit) + hex("0000") + hex("830E 000C 00000002 00000052") +
           hex("00000000") + hex(resolution) + hex("3FD0000000000000 C000000000000000");
}

// The height 70000 does not fit in 16 bits, so a reader that took LONG as SHORT would show.
const std::string little_endian_sides =
    hex("08000000 0200 0001 0400 01000000 C8000000 0101 0400 01000000 70110100");

struct Sample {
    const char* name;
    std::string bytes;
    std::optional<PixelSize> size;
    std::optional<double> dpi;
};

// A size or dpi left out means that none may be reported. The FFC4 segment carries FFC0 as
// content, which a plain search for the marker would take for the frame. 118 per centimetre times
// 2.54 is 299.72, and the BMP height 20FEFFFF is -480, reported as 480.
const Sample samples[] = {
    {"PNG", png_start + png_500_per_metre, {{100, 50}}, 12.7},
    {"PNG, resolution after the data",
     png_start + hex("00000000") + "IDAT" + hex("00000000") + png_500_per_metre,
     {{100, 50}}},
    {"PNG, cut inside the height", png_start.substr(0, 23)},
    {"JPEG per inch", jfif("01 012C") + hex("FFC4 0004 FFC0") + jpeg_frame, {{10, 20}}, 300.0},
    {"JPEG per centimetre, fill bytes", jfif("02 0076") + hex("FFFF") + jpeg_frame, {{10, 20}}, 299.72},
    {"JPEG, aspect only, long metadata",
     jfif("00 0001") + jpeg_metadata + jpeg_metadata + jpeg_frame,
     {{10, 20}}},
    {"JPEG without a frame", hex("FFD8 FFFE 0000 FF")},
    {"TIFF per inch", big_endian_tiff("0002", "00000258 00000002"), {{200, 100}}, 300.0},
    {"TIFF per centimetre", big_endian_tiff("0003", "00000076 00000001"), {{200, 100}}, 299.72},
    {"TIFF without a unit", big_endian_tiff("0001", "0000012C 00000001"), {{200, 100}}},
    {"TIFF, denominator 0", big_endian_tiff("0002", "0000012C 00000000"), {{200, 100}}},
    {"TIFF in LONG values", "II" + hex("2A00") + little_endian_sides, {{200, 70000}}},
    {"BigTIFF", "II" + hex("2B00") + little_endian_sides},
    {"BMP, rows from the top", "BM" + std::string(16, '\0') + hex("80020000 20FEFFFF"), {{640, 480}}},
    {"GIF", "GIF87a" + hex("2C01 0200"), {{300, 2}}},
    {"empty file"},
};

TEST(ImageHeader, ReadsSizeAndResolution) {
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        MemoryBytes source(sample.bytes);
        const ImageFormat format = format_of_content(source);
        EXPECT_EQ(image_size(source, format), sample.size);
        // A missing resolution becomes -1 on both sides, so it matches only another missing one.
        EXPECT_NEAR(image_dpi(source, format).value_or(-1), sample.dpi.value_or(-1), 1e-9);
    }
}

TEST(ImageHeader, APngHeaderCutShortIsReadFromTheBytesPresentByTheTitleBlock) {
    const struct {
        std::size_t length;
        std::optional<PixelSize> present;  // the size by the bytes present; none is ever read elsewhere
    } cuts[] = {{24, {{100, 50}}}, {22, {{100, 0}}}, {15, std::nullopt}};
    for (const auto& [length, present] : cuts) {
        SCOPED_TRACE(length);
        MemoryBytes source(png_start.substr(0, length));
        // At 22 bytes the two height bytes present are both zero, and no size is expected; with
        // 0132 in the same place, below, the height is 306.
        EXPECT_EQ(image_size_in_header(png_start.substr(0, length)), length == 24 ? present : std::nullopt);
        EXPECT_EQ(image_size(source, ImageFormat::Png).has_value(), length == 24);
    }

    // The two bytes of the height that a file of 22 bytes holds make a 16-bit number; no byte of it, 0.
    EXPECT_EQ(image_size_in_header(png_start.substr(0, 16) + hex("00000064 0132")), (PixelSize{100, 0x132}));
    EXPECT_EQ(image_size_in_header(png_start.substr(0, 16) + hex("00000064 00")), std::nullopt);
    EXPECT_EQ(image_size_in_header(png_start.substr(0, 20)), std::nullopt);
}

TEST(ImageHeader, TheTitleBlockWalksAJpegWithinItsFirstBytesAlone) {
    const std::string frame = hex("FFD8") + jpeg_frame;
    EXPECT_EQ(image_size_in_header(frame), (PixelSize{10, 20}));
    // The width ends with byte 11 of the file, yet this reader wants one byte more: 11 bytes give
    // nothing, 12 give the size.
    EXPECT_EQ(image_size_in_header(frame.substr(0, 11)), std::nullopt);
    EXPECT_EQ(image_size_in_header(frame.substr(0, 12)), (PixelSize{10, 20}));
    // A segment length includes its own two bytes, so 1 is impossible and ends the walk.
    EXPECT_EQ(image_size_in_header(hex("FFD8 FFE0 0001") + jpeg_frame), std::nullopt);
    EXPECT_EQ(image_size_in_header(hex("FFD8 FFFF") + jpeg_frame), std::nullopt);
    EXPECT_EQ(image_size_in_header(hex("FFD8 00") + jpeg_frame), std::nullopt);
    // Restart markers carry no length, and the stray 12 between them does not stop the walk.
    EXPECT_EQ(image_size_in_header(hex("FFD8 FFD0 12 FFD7") + jpeg_frame), (PixelSize{10, 20}));
    // FFC4 lies among the frame markers' codes but is a table, so it must be stepped over by its
    // length.
    EXPECT_EQ(image_size_in_header(hex("FFD8 FFC4 0004 0000") + jpeg_frame), (PixelSize{10, 20}));
    EXPECT_EQ(image_size_in_header(hex("FFD8 FFC0 0011 08 0000 000A 03 0000") + jpeg_frame), std::nullopt);
    // The raster window's walk passes over what this one refuses.
    MemoryBytes fill(hex("FFD8 FFFF") + jpeg_frame);
    EXPECT_EQ(image_size(fill, ImageFormat::Jpeg), (PixelSize{10, 20}));

    EXPECT_EQ(image_size_in_header("BM" + std::string(16, '\0') + hex("80020000 20FEFFFF")),
              (PixelSize{640, 480}));
    // One byte short of the 26 that hold the whole height.
    EXPECT_EQ(image_size_in_header("BM" + std::string(16, '\0') + hex("80020000 20FEFF")), std::nullopt);
    EXPECT_EQ(image_size_in_header("GIF89a" + hex("1E00 0F00")), (PixelSize{30, 15}));
    EXPECT_EQ(image_size_in_header("II" + hex("2A00")), std::nullopt);
}

TEST(TiffDirectory, ReadsOnlyValuesThatTheFileHolds) {
    constexpr std::uint16_t pixel_scale = 33550;
    const std::string bytes = big_endian_tiff("0002", "0000012C 00000001");
    MemoryBytes whole(bytes), cut(bytes.substr(0, bytes.size() - 1));

    const auto directory = TiffDirectory::read(whole).value();
    EXPECT_TRUE(directory.is_complete());
    // The second argument caps how many values come back: 16 gives both, 1 just the first.
    EXPECT_EQ(directory.numbers(pixel_scale, 16), (std::vector{0.25, -2.0}));
    EXPECT_EQ(directory.numbers(pixel_scale, 1), std::vector{0.25});
    EXPECT_EQ(directory.numbers(256, 16), std::vector{200.0});

    EXPECT_FALSE(TiffDirectory::read(cut)->is_complete());
    // The lost byte belongs to the second DOUBLE, yet asking for the first alone gives nothing
    // either: an entry counts only when all its values are in the file.
    EXPECT_TRUE(TiffDirectory::read(cut)->numbers(pixel_scale, 1).empty());
}

/// Counts the reads, each of which is a call into the file where a file is read.
class CountedBytes final : public ByteSource {
public:
    explicit CountedBytes(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t count) override {
        ++reads;
        return bytes_.read(offset, count);
    }

    int reads = 0;

private:
    MemoryBytes bytes_;
};

TEST(ImageHeader, AJpegOfManyEmptySegmentsIsWalkedInBlocks) {
    std::string bytes = hex("FFD8");
    // Each segment is a bare marker and a length of 2, so 250,000 of them make a megabyte; under
    // 100 reads means over 10,000 bytes a read on average.
    for (int segment = 0; segment < 250'000; ++segment) bytes += hex("FFFE 0002");
    for (const auto& [end, size] : {std::pair{jpeg_frame, std::optional<PixelSize>{{10, 20}}},
                                    std::pair{std::string(), std::optional<PixelSize>()}}) {
        CountedBytes source(bytes + end);
        EXPECT_EQ(image_size(source, ImageFormat::Jpeg), size);
        EXPECT_LT(source.reads, 100);  // a megabyte in blocks, not a read a segment
    }
}

// A read past the end throws, or trips the sanitizers.
TEST(ImageHeader, SurvivesEveryTruncationAndRandomDamage) {
    const auto read_everything = [](std::string bytes) {
        MemoryBytes source(std::move(bytes));
        image_size(source, format_of_content(source));
        // No resolution passes as 1; one that is reported must be positive, whatever the damage.
        EXPECT_GT(image_dpi(source, format_of_content(source)).value_or(1), 0);
        if (const auto directory = TiffDirectory::read(source)) {
            // SIZE_MAX lifts the cap, so a damaged count is held back by the file's size alone.
            for (const TiffEntry& entry : directory->entries()) directory->numbers(entry.tag, SIZE_MAX);
        }
    };

    std::mt19937 random(7);
    for (const Sample& sample : samples) {
        // The cut keeps the JPEG with long metadata affordable, since every length is tried with
        // twenty damaged copies.
        const std::string start = sample.bytes.substr(0, 200);
        for (std::size_t size = 0; size < start.size(); ++size) {
            read_everything(start.substr(0, size));
            for (int round = 0; round < 20; ++round) {
                std::string damaged = start;
                // The damaged copy keeps its full length: one byte becomes FF at a position that
                // moves through the file, another turns random.
                damaged[size] = '\xFF';
                damaged[random() % start.size()] = static_cast<char>(random());
                read_everything(damaged);
            }
        }
    }
}

}  // namespace
}  // namespace qorv
