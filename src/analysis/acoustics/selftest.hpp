#pragma once

#include "analysis/acoustics/libraries.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::acoustics {

/// The data, and rooms whose verdict is known. Needs nothing of the host.
runtime::SelfTest selftest(const Libraries& libraries);

}  // namespace qorv::acoustics
