/*
 * Reads the directory that a classic TIFF header points to, and fetches the values of its entries
 * on demand. Reading settles the byte order, checks the magic number and loads the whole entry
 * table; later lookups search that table and return to the source only for values that do not fit
 * in an entry's four-byte field.
 */
#include "common/tiff.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace qorv {
namespace {

constexpr std::size_t header_size = 8;
constexpr std::size_t entry_size = 12;
constexpr std::uint16_t classic_magic = 42;

std::size_t value_size(TiffType type) {
    // Indexed by the type number. Numbers past the table count as one byte a value; as no size is
    // zero, the loop in numbers() always advances.
    constexpr std::array<std::size_t, 13> sizes{1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    const auto number = static_cast<std::size_t>(type);
    return number < sizes.size() ? sizes[number] : 1;
}

std::uint64_t total_size(const TiffEntry& entry) {
    // Widened before the product, since a 32-bit count of eight-byte values can pass 32 bits.
    return std::uint64_t{entry.count} * value_size(entry.type);
}

// Two 16-bit values fill the field exactly and are stored in it; with three, six bytes in all, the
// field holds their offset in the source instead.
bool is_inline(const TiffEntry& entry) { return total_size(entry) <= entry.field.size(); }

}  // namespace

std::optional<TiffDirectory> TiffDirectory::read(ByteSource& source) {
    const auto header = source.read_exactly(0, header_size);
    if (!header || !(header->starts_with("II") || header->starts_with("MM"))) return std::nullopt;
    const ByteOrder order = header->starts_with("II") ? ByteOrder::Little : ByteOrder::Big;
    if (field_at<std::uint16_t>(*header, 2, order) != classic_magic) return std::nullopt;

    // Held in 64 bits, so that adding 2 below cannot wrap even for the largest 32-bit offset.
    const std::uint64_t start = field_at<std::uint32_t>(*header, 4, order);
    const auto count = source.read_exactly(start, 2);
    if (!count) return std::nullopt;
    const auto table = source.read_exactly(start + 2, field_at<std::uint16_t>(*count, 0, order) * entry_size);
    if (!table) return std::nullopt;

    TiffDirectory directory(source, order);
    for (std::size_t at = 0; at < table->size(); at += entry_size) {
        directory.entries_.push_back({.tag = field_at<std::uint16_t>(*table, at, order),
                                      .type = TiffType{field_at<std::uint16_t>(*table, at + 2, order)},
                                      .count = field_at<std::uint32_t>(*table, at + 4, order),
                                      .field = table->substr(at + 8, 4)});
    }
    return directory;
}

const TiffEntry* TiffDirectory::find(std::uint16_t tag) const {
    // Searched from the back: where a tag occurs more than once, the last entry counts. The
    // pointer leads into entries_.
    const auto found = std::ranges::find(entries_.rbegin(), entries_.rend(), tag, &TiffEntry::tag);
    return found == entries_.rend() ? nullptr : &*found;
}

bool TiffDirectory::holds_values(const TiffEntry& entry) const {
    return is_inline(entry) ||
           source_->holds(field_at<std::uint32_t>(entry.field, 0, order_), total_size(entry));
}

bool TiffDirectory::is_complete() const {
    return std::ranges::all_of(entries_, [this](const TiffEntry& entry) { return holds_values(entry); });
}

std::optional<std::string> TiffDirectory::bytes(const TiffEntry& entry, std::size_t limit) const {
    if (!holds_values(entry)) return std::nullopt;
    // The limit counts values, not bytes: a limit of 2 asks for four bytes of 16-bit values. It
    // caps only what is fetched, as the check above covers the entry's full size.
    const std::size_t wanted = std::min<std::size_t>(entry.count, limit) * value_size(entry.type);
    if (is_inline(entry)) return entry.field.substr(0, wanted);
    return source_->read_exactly(field_at<std::uint32_t>(entry.field, 0, order_), wanted);
}

std::vector<double> TiffDirectory::numbers(std::uint16_t tag, std::size_t limit) const {
    const TiffEntry* const entry = find(tag);
    const auto stored = entry != nullptr ? bytes(*entry, limit) : std::nullopt;
    if (!stored) return {};

    std::vector<double> values;
    for (std::size_t at = 0; at < stored->size(); at += value_size(entry->type)) {
        switch (entry->type) {
            case TiffType::Short: values.push_back(field_at<std::uint16_t>(*stored, at, order_)); break;
            case TiffType::Long: values.push_back(field_at<std::uint32_t>(*stored, at, order_)); break;
            case TiffType::Double:
                // The eight bytes are first assembled as an integer in the file's byte order, and
                // only then are the bits taken as a double.
                values.push_back(std::bit_cast<double>(field_at<std::uint64_t>(*stored, at, order_)));
                break;
            // Another type gives an empty list, just as a missing tag or unreadable values do.
            default: return {};
        }
    }
    return values;
}

}  // namespace qorv
