// The flows of the scale bar's commands.
#pragma once

namespace qorv::scale_bar {

/// QORV_PODZIALKA: one scale bar, as a block reference in the current space.
void _generuj();

/// QORV_PODZIALKA_TEST: checks the figure without touching the drawing.
void _selftest();

}  // namespace qorv::scale_bar
