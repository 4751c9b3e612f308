#pragma once

namespace qorv::layer_rename {

/// QORV_ZNW: asks what to rename, shows the plan and, once it is confirmed, carries it out.
void rename_warstw();

}  // namespace qorv::layer_rename
