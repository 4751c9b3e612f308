// The first image file directory of a classic TIFF file (not BigTIFF). Values are read only when asked for,
// and only as many as asked for: a damaged count can promise 34 GB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_source.hpp"

namespace qorv {

/// The field types that are told apart; a file may hold any other number.
enum class TiffType : std::uint16_t { Short = 3, Long = 4, Rational = 5, Double = 12 };

struct TiffEntry {
    std::uint16_t tag;
    TiffType type;
    std::uint32_t count;
    std::string field;  ///< four bytes: the values themselves, or their offset when they need more room
};

class TiffDirectory {
public:
    /// Nothing when the bytes are no TIFF or end inside the directory. The source must outlive the result.
    static std::optional<TiffDirectory> read(ByteSource& source);

    ByteOrder order() const { return order_; }
    const std::vector<TiffEntry>& entries() const { return entries_; }

    /// The last entry with the tag, or null.
    const TiffEntry* find(std::uint16_t tag) const;

    /// False when the values of any entry reach beyond the end of the file.
    bool is_complete() const;

    /// The first `limit` values of a SHORT, LONG or DOUBLE tag. Empty when the tag is missing, of another
    /// type or cut off.
    std::vector<double> numbers(std::uint16_t tag, std::size_t limit) const;

private:
    TiffDirectory(ByteSource& source, ByteOrder order) : source_(&source), order_(order) {}

    bool holds_values(const TiffEntry& entry) const;

    /// The bytes of the entry's first `limit` values; nothing when the file ends before its last value.
    std::optional<std::string> bytes(const TiffEntry& entry, std::size_t limit) const;

    ByteSource* source_;
    ByteOrder order_;
    std::vector<TiffEntry> entries_;
};

}  // namespace qorv
