#pragma once

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::acoustics {

/// Checks the module's tables as its callers see them.
runtime::SelfTest check_tables(const runtime::Module& module);

}  // namespace qorv::acoustics
