// The flows of the acoustics commands.
#pragma once

#include "analysis/acoustics/libraries.hpp"

namespace qorv::acoustics {

/// QORV_AKUSTYKA: the report on one room, at the command line and, if the user wants it, in model space.
void akustyka(const Libraries& libraries);

/// QORV_AKUSTYKA_TEST: prints the self-test.
void akustyka_test(const Libraries& libraries);

}  // namespace qorv::acoustics
