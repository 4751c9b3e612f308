// The flows of the acoustics commands.
#pragma once

#include "binding/suite/acoustic_libraries.hpp"

namespace qorv::acoustics {

/// QORV_AKUSTYKA: the report on one room, at the command line and, if the user wants it, in model space.
void akustyka(const suite::AcousticLibraries& libraries);

/// QORV_AKUSTYKA_TEST: prints the self-test.
void akustyka_test(const suite::AcousticLibraries& libraries);

}  // namespace qorv::acoustics
