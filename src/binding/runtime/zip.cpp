#include "binding/runtime/zip.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
constexpr std::uint16_t described_after_flag = 8;  // the checksum and sizes follow the data
constexpr std::uint16_t patched_flag = 0x20;       // compressed patched data, which the runtime cannot apply
constexpr std::uint16_t strong_encryption_flag = 0x40;
constexpr std::uint16_t utf8_flag = 0x800;

// The local header before a member's data, and where its fields lie.
constexpr std::string_view local_signature = "PK\x03\x04";
constexpr std::size_t local_header_size = 30;
constexpr std::size_t flags_at = 6;
constexpr std::size_t method_at = 8;
constexpr std::size_t checksum_at = 14;
constexpr std::size_t packed_size_at = 18;
constexpr std::size_t size_at = 22;
constexpr std::size_t name_length_at = 26;
constexpr std::size_t extra_length_at = 28;

// A size too large for its field is kept in an extra field of this id, the unpacked size first.
constexpr std::uint16_t zip64_extra = 1;
constexpr std::uint32_t in_zip64_extra = 0xFFFFFFFF;

std::uint16_t short_at(std::string_view bytes, std::size_t at) {
    return field_at<std::uint16_t>(bytes, at, ByteOrder::Little);
}

std::uint32_t long_at(std::string_view bytes, std::size_t at) {
    return field_at<std::uint32_t>(bytes, at, ByteOrder::Little);
}

/// A member as the archive's directory describes it.
struct Entry {
    std::string name;  ///< the bytes that the directory stores
    std::uint16_t flags;
    int method;
    std::uint32_t checksum;
    std::uint64_t packed_size;
    std::uint64_t size;
    std::uint64_t header_at;
    std::uint64_t data_at = 0;  ///< known once its local header is read
};

Entry entry_of(py::handle info) {
    const auto flags = info.attr("flag_bits").cast<std::uint16_t>();
    const char* const encoding = (flags & utf8_flag) != 0 ? "utf-8" : "cp437";
    return Entry{.name = info.attr("orig_filename").attr("encode")(encoding).cast<std::string>(),
                 .flags = flags,
                 .method = info.attr("compress_type").cast<int>(),
                 .checksum = info.attr("CRC").cast<std::uint32_t>(),
                 .packed_size = info.attr("compress_size").cast<std::uint64_t>(),
                 .size = info.attr("file_size").cast<std::uint64_t>(),
                 .header_at = info.attr("header_offset").cast<std::uint64_t>()};
}

/// The two sizes of a local header, those too large for their fields taken from its extra field.
struct LocalSizes {
    std::uint64_t size;
    std::uint64_t packed_size;
};

std::optional<LocalSizes> local_sizes(std::string_view header, std::string_view extra) {
    LocalSizes sizes{long_at(header, size_at), long_at(header, packed_size_at)};
    if (sizes.size != in_zip64_extra && sizes.packed_size != in_zip64_extra) return sizes;
    while (extra.size() >= 4) {
        const std::uint16_t id = short_at(extra, 0), length = short_at(extra, 2);
        if (length > extra.size() - 4) return std::nullopt;
        std::string_view values = extra.substr(4, length);
        extra.remove_prefix(4 + std::size_t{length});
        if (id != zip64_extra) continue;
        // Both sizes should be there; some writers keep only the one that overflows.
        const bool both = values.size() >= 16;
        for (std::uint64_t* const field : {&sizes.size, &sizes.packed_size}) {
            if (!both && *field != in_zip64_extra) continue;
            if (values.size() < 8) return std::nullopt;
            *field = field_at<std::uint64_t>(values, 0, ByteOrder::Little);
            values.remove_prefix(8);
        }
        return sizes;
    }
    return std::nullopt;
}

/// Reads the member's local header and notes where its data begins. False when the header disagrees with the
/// directory: the name, as bytes or as the two headers' flags decode it, the method, the checksum or a size;
/// and when either header says that the data is patched or strongly encrypted. A header whose checksum and
/// sizes follow the data may leave them 0.
bool read_local_header(File& file, Entry& entry) {
    file.seek(entry.header_at);
    const std::string header = file.read(local_header_size);
    if (header.size() != local_header_size || !header.starts_with(local_signature)) return false;
    const std::size_t name_length = short_at(header, name_length_at);
    const std::size_t rest_length = name_length + short_at(header, extra_length_at);
    const std::string rest = file.read(rest_length);
    if (rest.size() != rest_length) return false;

    const auto sizes = local_sizes(header, std::string_view(rest).substr(name_length));
    const std::uint16_t flags = short_at(header, flags_at);
    const bool described_after = (flags & described_after_flag) != 0;
    // The runtime refuses these by the directory's flags; here either header's are enough.
    if (((flags | entry.flags) & (patched_flag | strong_encryption_flag)) != 0) return false;
    // A name of ASCII reads the same in UTF-8 and in CP437; any other byte makes the two names differ.
    const bool one_in_utf8 = ((flags ^ entry.flags) & utf8_flag) != 0;
    if (one_in_utf8 && std::ranges::any_of(entry.name, [](char byte) { return (byte & 0x80) != 0; }))
        return false;
    const auto agrees = [&](std::uint64_t local, std::uint64_t directory) {
        return local == directory || (described_after && local == 0);
    };
    if (rest.compare(0, name_length, entry.name) != 0 || short_at(header, method_at) != entry.method ||
        !sizes || !agrees(long_at(header, checksum_at), entry.checksum) || !agrees(sizes->size, entry.size) ||
        !agrees(sizes->packed_size, entry.packed_size))
        return false;
    entry.data_at = entry.header_at + local_header_size + rest_length;
    return true;
}

/// Whether every member's header and data lie apart from every other's, and before the directory: members
/// that share their bytes multiply what a small archive unpacks to.
bool lie_apart(std::vector<Entry> entries, std::uint64_t directory_at) {
    std::ranges::sort(entries, {}, &Entry::header_at);
    std::uint64_t free_from = 0;
    for (const Entry& entry : entries) {
        if (entry.header_at < free_from || entry.data_at > directory_at ||
            entry.packed_size > directory_at - entry.data_at)
            return false;
        free_from = entry.data_at + entry.packed_size;
    }
    return true;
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
/// keeps a window as large as the header claims; it never needs more than the member's own size, nor more
/// than 64 MiB, the window of the largest preset that the usual packers offer.
std::optional<py::object> lzma_decompressor(PackedData& packed, std::uint64_t size) {
    constexpr std::uint64_t least_window = 4096, most_window = 64 * 1024 * 1024;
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
bool member_is_intact(File& file, const Entry& entry, std::uint64_t& budget) {
    const std::uint64_t size = entry.size;
    if ((entry.flags & encrypted_flag) != 0 || size > budget) return false;
    file.seek(entry.data_at);
    PackedData packed(file, entry.packed_size);

    const py::object crc32 = import("zlib").attr("crc32");
    py::object checksum = py::int_(0);
    std::uint64_t unpacked = 0;
    const auto take = [&](const py::bytes& piece) {
        unpacked += py::len(piece);
        checksum = crc32(piece, checksum);
        return unpacked <= size;
    };

    if (entry.method == stored) {
        for (std::string piece = packed.read(packed_piece); !piece.empty(); piece = packed.read(packed_piece))
            if (!take(py::bytes(piece))) return false;
    } else {
        const auto decompressor = decompressor_for(entry.method, packed, size);
        if (!decompressor) return false;
        // zlib keeps what it could not yet unpack for the caller to hand back; the others keep it themselves.
        const bool hands_back = entry.method == deflated;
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
    return unpacked == size && checksum.cast<std::uint32_t>() == entry.checksum;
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
    std::vector<Entry> entries;
    for (const py::handle info : archive_.attr("infolist")()) {
        entries.push_back(entry_of(info));
        if (!read_local_header(file, entries.back())) return false;
    }
    // Where the directory begins, as the runtime's reader found it, past any bytes put before the archive.
    if (!lie_apart(entries, archive_.attr("start_dir").cast<std::uint64_t>())) return false;
    return std::ranges::all_of(
        entries, [&](const Entry& entry) { return member_is_intact(file, entry, most_unpacked); });
}

void write_stored_zip(std::string_view path, std::span<const ZipMember> members) {
    const py::object archive = zipfile("ZipFile")(path, "w", zipfile("ZIP_STORED"));
    for (const auto& [name, bytes] : members) archive.attr("writestr")(name, py::bytes(bytes));
    archive.attr("close")();
}

}  // namespace qorv::runtime
