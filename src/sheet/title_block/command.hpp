// The flows of the title block's commands.
#pragma once

namespace qorv::sheet::title_block {

/// QORV_TABELKA: places one title block, filled in, on the active layout.
void _generuj();

/// QORV_TABELKA_LOGO: fits picked entities into the logo's cell of a picked title block.
void _wstaw_logo();

}  // namespace qorv::sheet::title_block
