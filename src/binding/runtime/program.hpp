// The process around a module: standard output, the exit status and the environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv::runtime {

/// One line on the runtime's standard output.
void print_line(std::string_view line);

/// Raises SystemExit.
[[noreturn]] void exit_program(int status);

/// What follows the program's name on its command line.
std::vector<std::string> program_arguments();

std::optional<std::string> environment_variable(const char* name);

}  // namespace qorv::runtime
