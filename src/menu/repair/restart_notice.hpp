// The queued reload does not always bring the ribbon back; a restart does, and this window says so.
#pragma once

#include "menu/repair/log.hpp"

namespace qorv::menu {

/// Returns when the user has closed it. Never fails: without a window the advice goes to the log.
void _okno_restart(const Log& log);

}  // namespace qorv::menu
