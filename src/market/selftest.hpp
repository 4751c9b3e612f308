#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::market {

/// Checks the market switch in a temporary folder of its own.
runtime::SelfTest selftest(const runtime::Module& module);

}  // namespace qorv::market
