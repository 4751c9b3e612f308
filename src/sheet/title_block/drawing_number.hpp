// Drawing numbers. The last running number is kept in the registry, so it carries over between drawings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qorv::sheet::title_block {

/// "P-23-ARCH", "-", 7 and 3 give "P-23-ARCH-007". A sign counts towards the `pad` digits.
std::string _zloz_numer(std::string_view prefix, std::string_view sep, std::int64_t numer, std::int64_t pad);

/// 0 when none is stored or it cannot be read.
std::int64_t _ostatni_numer();

/// Never raises: a number that the registry does not take is simply not remembered.
void _zapisz_numer(std::int64_t n);

}  // namespace qorv::sheet::title_block
