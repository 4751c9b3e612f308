#pragma once

#include <string>
#include <string_view>

namespace qorv::gml {

/// Where the reference sample lies in an installation's source tree, seen from the module's folder.
std::string default_sample(std::string_view module_folder);

/// Reports on a file and compares it with the reference sample, then reads a feature export of its own.
bool _selftest(std::string_view path);

}  // namespace qorv::gml
