// The current user's part of the Windows registry. A failure raises OSError, a missing key or value
// FileNotFoundError.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// Nothing, a text, a number or several texts. Raw bytes come as the text that Python prints for them.
using RegistryData = std::variant<std::monostate, std::string, std::uint64_t, std::vector<std::string>>;
using RegistryValues = std::map<std::string, RegistryData>;

/// An open key below HKEY_CURRENT_USER.
class RegistryKey {
public:
    static RegistryKey open(std::string_view path);

    /// Opens the key for writing, making it and its parents where they are missing.
    static RegistryKey create(std::string_view path);

    RegistryKey(RegistryKey&&) noexcept = default;
    ~RegistryKey();

    /// For a caller that wants to hear of a failure; the key cannot be used afterwards.
    void close();

    // The registry ends a listing by failing, so one that breaks off gives what came before.
    std::vector<std::string> subkeys() const;
    RegistryValues values() const;

    std::int64_t integer(std::string_view name) const;
    void set_dword(std::string_view name, std::int64_t value) const;
    void set_text(std::string_view name, std::string_view value) const;

private:
    explicit RegistryKey(py::object key) : key_(std::move(key)) {}

    py::object key_;
};

}  // namespace qorv::runtime
