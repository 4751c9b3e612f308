#include "binding/runtime/registry.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::runtime {
namespace {

py::object winreg(const char* name) { return import("winreg").attr(name); }

}  // namespace

RegistryKey RegistryKey::open(std::string_view path) {
    return RegistryKey(winreg("OpenKey")(winreg("HKEY_CURRENT_USER"), path));
}

RegistryKey RegistryKey::create(std::string_view path) {
    return RegistryKey(winreg("CreateKey")(winreg("HKEY_CURRENT_USER"), path));
}

RegistryKey::~RegistryKey() {
    if (key_) clean_up([&] { winreg("CloseKey")(key_); });
}

std::vector<std::string> RegistryKey::subkeys() const {
    std::vector<std::string> names;
    const auto count = to_int(item(winreg("QueryInfoKey")(key_), 0));
    for (std::int64_t index = 0; index < count; ++index)
        names.push_back(to_text(winreg("EnumKey")(key_, index)));
    return names;
}

std::int64_t RegistryKey::integer(std::string_view name) const {
    return to_int(item(winreg("QueryValueEx")(key_, name), 0));
}

void RegistryKey::set_dword(std::string_view name, std::int64_t value) const {
    winreg("SetValueEx")(key_, name, 0, winreg("REG_DWORD"), value);
}

void RegistryKey::set_text(std::string_view name, std::string_view value) const {
    winreg("SetValueEx")(key_, name, 0, winreg("REG_SZ"), value);
}

}  // namespace qorv::runtime
