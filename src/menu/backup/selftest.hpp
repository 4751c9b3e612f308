#pragma once

namespace qorv::menu {

/// Takes synthetic menu files through backup and restore, and prints one line. The first check that fails
/// raises AssertionError and leaves the temporary folder as it is.
void _selftest();

}  // namespace qorv::menu
