// The flows of the north arrow's commands.
#pragma once

namespace qorv::north_arrow {

/// QORV_PN: one arrow, as a block reference in model space.
void _generuj();

/// QORV_STRZALKA_GALERIA: every style side by side, as loose entities.
void _galeria();

/// QORV_PN_TEST: checks the figures without touching the drawing.
void _selftest();

}  // namespace qorv::north_arrow
