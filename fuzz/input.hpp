// What every fuzz target shares: the input as text, and a stop where a reader breaks a promise.
#pragma once

#include <cstdint>
#include <string_view>

namespace qorv::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run where a reader broke a promise that the sanitizers cannot see.
inline void require(bool promise) {
    if (!promise) __builtin_trap();
}

}  // namespace qorv::fuzz
