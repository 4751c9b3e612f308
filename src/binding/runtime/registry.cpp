#include "binding/runtime/registry.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::runtime {
namespace {

py::object winreg(const char* name) { return import("winreg").attr(name); }

std::vector<py::object> enumerate_key(const char* function, const py::object& key) {
    std::vector<py::object> entries;
    const auto end = attempt([&] {
        while (true) entries.push_back(winreg(function)(key, entries.size()));
    });
    if (!end->is("OSError")) end->rethrow();
    return entries;
}

RegistryData registry_data(const py::object& data) {
    if (data.is_none()) return {};
    if (py::isinstance<py::int_>(data)) return data.cast<std::uint64_t>();
    if (!py::isinstance<py::list>(data)) return to_text(data);
    std::vector<std::string> texts;
    for (const py::handle text : data) texts.push_back(to_text(text));
    return texts;
}

}  // namespace

RegistryKey RegistryKey::open(std::string_view path) {
    return RegistryKey(winreg("OpenKey")(winreg("HKEY_CURRENT_USER"), path));
}

RegistryKey RegistryKey::create(std::string_view path) {
    return RegistryKey(winreg("CreateKey")(winreg("HKEY_CURRENT_USER"), path));
}

RegistryKey::~RegistryKey() {
    clean_up([&] { close(); });
}

void RegistryKey::close() {
    if (const py::object key = std::move(key_)) winreg("CloseKey")(key);
}

std::vector<std::string> RegistryKey::subkeys() const {
    std::vector<std::string> names;
    for (const py::object& name : enumerate_key("EnumKey", key_)) names.push_back(to_text(name));
    return names;
}

RegistryValues RegistryKey::values() const {
    RegistryValues found;
    for (const py::object& value : enumerate_key("EnumValue", key_))
        found[to_text(item(value, 0))] = registry_data(item(value, 1));
    return found;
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
