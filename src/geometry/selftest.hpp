// The checks that the library runs when it is started as a program.
#pragma once

namespace qorv::geometry {

/// Raises AssertionError at the first check that does not hold.
void check_arithmetic();

}  // namespace qorv::geometry
