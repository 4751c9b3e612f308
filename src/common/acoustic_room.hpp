// A room as the user describes it, and what the libraries make of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/acoustic_bands.hpp"
#include "common/acoustic_threshold.hpp"

namespace qorv::acoustics {

inline constexpr double default_volume = 300.0;

/// So much of a material, or so many of an object, named as the data library's table names it. The
/// calculation is handed the table's own values, which may be longer than the six bands that it reads.
struct Portion {
    double amount;
    std::string name;
};

using Portions = std::vector<Portion>;

struct Room {
    std::string typ;
    double V = default_volume;
    std::string metoda = "auto";
    bool powietrze = true;   ///< whether the air's absorption counts
    double S_podlogi = 0.0;  ///< 0 when it was not given
    Portions powierzchnie;   ///< of materials
    Portions obiekty;
};

struct Response {
    Times rt;
    std::string metoda;  ///< the one that was used
    double S_total;
    Bands A;  ///< of the surfaces alone
};

struct Calculation {
    Response response;
    std::optional<Threshold> prog;  ///< nothing for an unknown room type
};

}  // namespace qorv::acoustics
