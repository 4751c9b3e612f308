// Bytes read by position, so that the header of a huge file costs a few small reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qorv {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t size() const = 0;

    /// Up to `count` bytes: fewer at the end, none beyond it.
    virtual std::string read(std::uint64_t offset, std::size_t count) = 0;

    bool holds(std::uint64_t offset, std::uint64_t count) const {
        return offset <= size() && count <= size() - offset;
    }

    /// All `count` bytes, or nothing.
    std::optional<std::string> read_exactly(std::uint64_t offset, std::size_t count) {
        if (!holds(offset, count)) return std::nullopt;
        std::string bytes = read(offset, count);
        if (bytes.size() != count) return std::nullopt;
        return bytes;
    }
};

/// Bytes held in memory, read as a file's would be.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes_.size(); }

    std::string read(std::uint64_t offset, std::size_t count) override {
        return offset < size() ? bytes_.substr(static_cast<std::size_t>(offset), count) : std::string();
    }

private:
    std::string bytes_;
};

/// Reads a source forward a block at a time, for a walk that looks at a few bytes at a time: from a file,
/// every small read would be a call of its own, millions of them in a file made of tiny pieces.
class ByteCursor {
public:
    static constexpr std::size_t block_size = 64 * 1024;

    explicit ByteCursor(ByteSource& source) : source_(source), size_(source.size()) {}

    /// The bytes from `offset` on that the block holds, at least `count` of them unless the source ends
    /// first; none beyond its end. Valid until the next call.
    std::string_view from(std::uint64_t offset, std::size_t count = 1) {
        const bool held = offset >= start_ && offset - start_ <= block_.size();
        const bool to_the_end = start_ + block_.size() >= size_;
        if (!held || (offset - start_ + count > block_.size() && !to_the_end)) {
            start_ = offset;
            block_ = source_.read(offset, std::max(count, block_size));
        }
        return std::string_view(block_).substr(static_cast<std::size_t>(offset - start_));
    }

    /// Exactly `count` bytes from `offset`, or nothing where the source ends first.
    std::optional<std::string_view> exactly(std::uint64_t offset, std::size_t count) {
        const std::string_view bytes = from(offset, count);
        if (bytes.size() < count) return std::nullopt;
        return bytes.substr(0, count);
    }

private:
    ByteSource& source_;
    std::uint64_t size_;
    std::uint64_t start_ = 0;
    std::string block_;
};

enum class ByteOrder { Little, Big };

/// The unsigned field at a position; throws std::out_of_range when the bytes end inside it.
template <class Unsigned>
constexpr Unsigned field_at(std::string_view bytes, std::size_t position, ByteOrder order) {
    std::uint64_t value = 0;
    for (std::size_t step = 0; step < sizeof(Unsigned); ++step) {
        const std::size_t index = order == ByteOrder::Big ? step : sizeof(Unsigned) - 1 - step;
        value = value << 8 | static_cast<unsigned char>(bytes.at(position + index));
    }
    return static_cast<Unsigned>(value);
}

}  // namespace qorv
