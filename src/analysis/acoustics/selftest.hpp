#pragma once

#include "binding/runtime/selftest.hpp"
#include "binding/suite/acoustic_libraries.hpp"

namespace qorv::acoustics {

/// The data, and rooms whose verdict is known. Needs nothing of the host.
runtime::SelfTest selftest(const suite::AcousticLibraries& libraries);

}  // namespace qorv::acoustics
