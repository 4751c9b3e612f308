#include "binding/runtime/interpreter.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

std::string executable_path() { return to_text(import("sys").attr("executable")); }

std::string version_text() { return to_text(import("sys").attr("version")); }

std::vector<std::string> module_search_path() {
    std::vector<std::string> entries;
    for (const py::handle entry : import("sys").attr("path")) entries.push_back(to_text(entry));
    return entries;
}

std::string module_file(const char* name) { return to_text(import(name).attr("__file__")); }

bool is_windows() { return to_text(import("os").attr("name")) == "nt"; }

}  // namespace qorv::runtime
