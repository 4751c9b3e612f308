#pragma once

#include "binding/runtime/selftest.hpp"

namespace qorv::acoustics {

/// Rooms of 100 cubic metres, worked out by hand.
runtime::SelfTest check_formulas();

}  // namespace qorv::acoustics
