// The window in which the user chooses the version to put back.
#pragma once

#include <span>
#include <string>

#include "common/menu_version.hpp"
#include "menu/repair/log.hpp"

namespace qorv::menu {

struct VersionChoice {
    enum class Kind { Chosen, Cancelled, NoDialog };

    Kind kind;
    std::string src;  ///< the chosen version, which may be a damaged one
};

/// Never fails: why there was no dialog is logged.
VersionChoice _okno(const Log& log, std::span<const MenuVersion> wersje);

}  // namespace qorv::menu
