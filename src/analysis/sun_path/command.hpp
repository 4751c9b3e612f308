// The flow of the sun path command.
#pragma once

namespace qorv::sun_path {

/// QORV_SLONCE: the diagram of one day, as loose entities in model space.
void _rysuj();

}  // namespace qorv::sun_path
