// The checks of a stair or ramp on the command line.
#pragma once

#include <string_view>

#include "binding/suite/stair_norms.hpp"

namespace qorv::stairs {

/// In the words of the market, with a disclaimer outside Poland.
void _raport_normy(const suite::StairNorms& norms, std::string_view kat_key, const Checks& checks);

/// In Polish for every market.
void report_ramp(const Checks& checks);

}  // namespace qorv::stairs
