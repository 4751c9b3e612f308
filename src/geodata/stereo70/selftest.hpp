#pragma once

namespace qorv::stereo70 {

/// Prints a line for each check against the reference points; true when all passed.
bool _selftest();

}  // namespace qorv::stereo70
