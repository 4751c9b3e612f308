// The vertices of the picked polyline, from the host's binding or else through COM. An arc counts as its
// chord.
#pragma once

#include <optional>
#include <string>

#include "binding/host/names.hpp"
#include "common/point.hpp"

namespace qorv::roof {

struct Reading {
    Points pts;                  ///< empty when they could not be read
    std::optional<bool> closed;  ///< nothing when the entity was not reached
    std::string tryb;            ///< how they were read, or why not; for debug lines
};

Reading _czytaj_obrys(const host::EntityName& en);

}  // namespace qorv::roof
