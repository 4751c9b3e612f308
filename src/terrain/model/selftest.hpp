// The terrain model checked on surfaces whose answers are known, through the functions that callers use.
#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::terrain {

runtime::SelfTest selftest(const runtime::Module& module);

}  // namespace qorv::terrain
