#include "binding/runtime/zip.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/byte_source.hpp"

namespace qorv::runtime {
namespace {

py::object zipfile(const char* name) { return import("zipfile").attr(name); }

// Neither piece depends on what a member claims of itself, so a check holds a few MiB at most.
constexpr std::size_t packed_piece = 64 * 1024;
constexpr std::size_t unpacked_piece = 1024 * 1024;

// The compression methods that the runtime can undo, by their codes in the archive.
constexpr int stored = 0;
constexpr int deflated = 8;
constexpr int bzip2 = 12;
constexpr int lzma = 14;

constexpr std::uint16_t encrypted_flag = 1;

// The local header before a member's data: its signature, and where the lengths of the two fields that
// follow it are kept.
constexpr std::string_view local_signature = "PK\x03\x04";
constexpr std::size_t local_header_size = 30;
constexpr std::size_t name_length_at = 26;
constexpr std::size_t extra_length_at = 28;

std::uint16_t short_at(std::string_view bytes, std::size_t at) {
    return field_at<std::uint16_t>(bytes, at, ByteOrder::Little);
}

/// The packed bytes of one member, read a piece at a time.
class PackedData {
public:
    PackedData(File& file, std::uint64_t left) : file_(file), left_(left) {}

    /// Empty at the end.
    std::string read(std::size_t most) {
        std::string piece = file_.read(static_cast<std::size_t>(std::min<std::uint64_t>(most, left_)));
        left_ -= piece.size();
        return piece;
    }

private:
    File& file_;
    std::uint64_t left_;
};

/// The runtime's own LZMA stream after the member's short header of version and properties. The decoder
/// keeps a window as large as the header claims; it never needs more than the member's own size, and not
/// more than the window of the runtime's usual setting, which keeps it within a few MiB.
std::optional<py::object> lzma_decompressor(PackedData& packed, std::uint64_t size) {
    constexpr std::uint64_t least_window = 4096, most_window = 8 * 1024 * 1024;
    constexpr std::size_t header_size = 4;
    // One byte of literal and position bits, four of the dictionary's size.
    constexpr std::size_t properties_size = 5;
    const std::string header = packed.read(header_size);
    if (header.size() != header_size || short_at(header, 2) != properties_size) return std::nullopt;
    const std::string properties = packed.read(properties_size);
    if (properties.size() != properties_size) return std::nullopt;

    const unsigned bits = static_cast<unsigned char>(properties[0]);
    const std::uint64_t claimed_window = field_at<std::uint32_t>(properties, 1, ByteOrder::Little);
    const py::module_ module = import("lzma");
    const py::dict filter(
        "id"_a = module.attr("FILTER_LZMA1"), "lc"_a = bits % 9, "lp"_a = bits / 9 % 5, "pb"_a = bits / 45,
        "dict_size"_a = std::min({claimed_window, std::max(size, least_window), most_window}));
    return module.attr("LZMADecompressor")("format"_a = module.attr("FORMAT_RAW"),
                                           "filters"_a = py::make_tuple(filter));
}

/// Nothing for a method that the runtime cannot undo, or a header that it cannot read.
std::optional<py::object> decompressor_for(int method, PackedData& packed, std::uint64_t size) {
    switch (method) {
        case deflated: return import("zlib").attr("decompressobj")(-15);
        case bzip2: return import("bz2").attr("BZ2Decompressor")();
        case lzma: return lzma_decompressor(packed, size);
        default: return std::nullopt;
    }
}

/// Unpacks one member in pieces, counting what it gives against `budget`, and compares length and checksum.
bool member_is_intact(File& file, py::handle info, std::uint64_t& budget) {
    const auto flags = info.attr("flag_bits").cast<std::uint16_t>();
    const auto method = info.attr("compress_type").cast<int>();
    const auto size = info.attr("file_size").cast<std::uint64_t>();
    if ((flags & encrypted_flag) != 0 || size > budget) return false;

    const auto header_at = info.attr("header_offset").cast<std::uint64_t>();
    file.seek(header_at);
    const std::string header = file.read(local_header_size);
    if (header.size() != local_header_size || !header.starts_with(local_signature)) return false;
    file.seek(header_at + local_header_size + short_at(header, name_length_at) +
              short_at(header, extra_length_at));
    PackedData packed(file, info.attr("compress_size").cast<std::uint64_t>());

    const py::object crc32 = import("zlib").attr("crc32");
    py::object checksum = py::int_(0);
    std::uint64_t unpacked = 0;
    const auto take = [&](const py::bytes& piece) {
        unpacked += py::len(piece);
        checksum = crc32(piece, checksum);
        return unpacked <= size;
    };

    if (method == stored) {
        for (std::string piece = packed.read(packed_piece); !piece.empty(); piece = packed.read(packed_piece))
            if (!take(py::bytes(piece))) return false;
    } else {
        const auto decompressor = decompressor_for(method, packed, size);
        if (!decompressor) return false;
        // zlib keeps what it could not yet unpack for the caller to hand back; the others keep it themselves.
        const bool hands_back = method == deflated;
        const auto ended = [&] { return truth(decompressor->attr("eof")); };
        for (std::string input = packed.read(packed_piece); !ended(); input = packed.read(packed_piece)) {
            const bool last = input.empty();
            py::bytes pending(input);
            for (bool more = true; more && !ended();) {
                const py::bytes piece = decompressor->attr("decompress")(pending, unpacked_piece);
                if (!take(piece)) return false;
                pending = hands_back ? py::bytes(decompressor->attr("unconsumed_tail")) : py::bytes();
                more = py::len(pending) > 0 || (hands_back ? py::len(piece) == unpacked_piece
                                                           : !truth(decompressor->attr("needs_input")));
            }
            if (last) break;
        }
        if (!ended()) return false;  // the data stops short of the end of its stream
    }
    budget -= unpacked;
    return unpacked == size && checksum.cast<std::uint32_t>() == info.attr("CRC").cast<std::uint32_t>();
}

}  // namespace

bool is_zip_file(std::string_view path) { return truth(zipfile("is_zipfile")(path)); }

ZipReader::ZipReader(std::string_view path) : path_(path), archive_(zipfile("ZipFile")(path)) {}

ZipReader::~ZipReader() {
    clean_up([&] { archive_.attr("close")(); });
}

std::vector<std::string> ZipReader::names() const {
    return archive_.attr("namelist")().cast<std::vector<std::string>>();
}

std::string ZipReader::read(std::string_view name) const {
    return archive_.attr("read")(name).cast<std::string>();
}

bool ZipReader::is_intact(std::uint64_t most_unpacked) const {
    File file(path_, "rb");
    for (const py::handle info : archive_.attr("infolist")()) {
        if (!member_is_intact(file, info, most_unpacked)) return false;
    }
    return true;
}

void write_stored_zip(std::string_view path, std::span<const ZipMember> members) {
    const py::object archive = zipfile("ZipFile")(path, "w", zipfile("ZIP_STORED"));
    for (const auto& [name, bytes] : members) archive.attr("writestr")(name, py::bytes(bytes));
    archive.attr("close")();
}

}  // namespace qorv::runtime
