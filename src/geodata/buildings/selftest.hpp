#pragma once

#include "binding/runtime/module.hpp"

namespace qorv::buildings {

/// Prints a line for each check; true when all passed. Uses the network only when QORV_BUD3D_LIVE is "1".
bool _selftest(const runtime::Module& module);

}  // namespace qorv::buildings
