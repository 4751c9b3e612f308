// A sweep judged against the official corridor and the obstacles, in a few lines of Polish.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terrain/swept_path/collisions.hpp"

namespace qorv::swept_path {

struct Requirements {
    std::optional<Corridor> corridor;
    Obstacles przeszkody;
    double margines = 0.0;  ///< the clearance that the obstacles must be given
};

struct Report {
    bool ok = true;
    std::vector<std::string> lin;
};

Report raport_zgodnosci(const Sweep& sweep, double szer, std::string_view pojazd,
                        const Requirements& required);

/// Names the corridor by its two radii.
std::string corridor_comment(const Corridor& corridor);

}  // namespace qorv::swept_path
