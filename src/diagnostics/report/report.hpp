#pragma once

namespace qorv::diagnostics {

/// QORV_DIAG: describes the embedded runtime, and above all whether it has a COM client.
void diag();

}  // namespace qorv::diagnostics
