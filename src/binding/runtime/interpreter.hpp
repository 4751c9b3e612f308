// What the embedded Python runtime says about itself.
#pragma once

#include <string>
#include <vector>

namespace qorv::runtime {

/// "None" when the runtime knows none.
std::string executable_path();

/// The version number, followed by the details of the build.
std::string version_text();

std::vector<std::string> module_search_path();

/// Imports a module and gives the path of its file.
std::string module_file(const char* name);

bool is_windows();

}  // namespace qorv::runtime
