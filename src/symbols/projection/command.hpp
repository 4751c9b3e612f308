#pragma once

namespace qorv::projection {

/// QORV_RZUT: one symbol, as a block reference in the current space and in the user's plane.
void rzutowanie();

}  // namespace qorv::projection
