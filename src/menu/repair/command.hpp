#pragma once

#include "menu/repair/log.hpp"

namespace qorv::menu {

/// QORV_CUI: puts a healthy main menu file in the place of a damaged one. An error ends up in the log.
void naprawa_cui(const Log& log);

}  // namespace qorv::menu
