// The road library checked on cases computed by hand, through the functions that callers use.
#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::road {

runtime::SelfTest selftest(const runtime::Module& module);

}  // namespace qorv::road
