#include "binding/runtime/program.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

void print_line(std::string_view line) { py::print(line); }

void exit_program(int status) {
    PyErr_SetObject(PyExc_SystemExit, py::int_(status).ptr());
    throw py::error_already_set();
}

std::vector<std::string> program_arguments() {
    auto words = import("sys").attr("argv").cast<std::vector<std::string>>();
    if (!words.empty()) words.erase(words.begin());
    return words;
}

std::optional<std::string> environment_variable(const char* name) {
    return import("os").attr("getenv")(name).cast<std::optional<std::string>>();
}

}  // namespace qorv::runtime
