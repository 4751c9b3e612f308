// The fuzzer's input as a file for the readers that take one by position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/byte_source.hpp"

namespace qorv::fuzz {

class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t size() const override { return bytes_.size(); }

    std::string read(std::uint64_t offset, std::size_t count) override {
        if (offset >= bytes_.size()) return {};
        return std::string(bytes_.substr(static_cast<std::size_t>(offset), count));
    }

private:
    std::string_view bytes_;
};

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run where a reader broke a promise that the sanitizers cannot see.
inline void require(bool promise) {
    if (!promise) __builtin_trap();
}

}  // namespace qorv::fuzz
