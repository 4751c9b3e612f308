// A room as the user describes it, and what the libraries make of it.
#pragma once

#include <optional>
#include <string>

#include "analysis/bands.hpp"
#include "analysis/threshold.hpp"

namespace qorv::acoustics {

inline constexpr double default_volume = 300.0;

struct Room {
    std::string typ;
    double V = default_volume;
    std::string metoda = "auto";
    bool powietrze = true;   ///< whether the air's absorption counts
    double S_podlogi = 0.0;  ///< 0 when it was not given
    Absorbers powierzchnie;
    Absorbers obiekty;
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
