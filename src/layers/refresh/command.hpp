// The two commands that run the scan.
#pragma once

namespace qorv::refresh {

void odswiez();

/// Queued by the suite's loader when a drawing is opened; it prints nothing.
void odswiez_auto();

}  // namespace qorv::refresh
