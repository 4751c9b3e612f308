#pragma once

#include "binding/runtime/selftest.hpp"

namespace qorv::layer_rename {

/// Checks the prefix planner on a fixed set of layers.
runtime::SelfTest _selftest();

}  // namespace qorv::layer_rename
