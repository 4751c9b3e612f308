// Digests that tell whether two files hold the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace qorv::runtime {

/// 64 lower-case hexadecimal digits; raises OSError when the file cannot be read.
std::string sha256_of_file(std::string_view path);

}  // namespace qorv::runtime
