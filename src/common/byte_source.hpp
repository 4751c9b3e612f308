// Bytes read by position, so that the header of a huge file costs a few small reads.
#pragma once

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
