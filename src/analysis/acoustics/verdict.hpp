// A room judged against the limit of its type.
#pragma once

#include <optional>
#include <string>

#include "common/acoustic_room.hpp"

namespace qorv::acoustics {

struct Verdict {
    bool ok;                      ///< false too when no judged band has a value
    std::optional<double> worst;  ///< the longest time or the least A/S in the judged bands
    std::string opis;
};

/// The absorption area per floor area or, without one, per area of all surfaces. Nothing without either.
std::optional<Bands> absorption_ratios(const Response& response, double S_podlogi);

Verdict _ocena(const Response& response, const Threshold& prog, double S_podlogi = 0.0);

}  // namespace qorv::acoustics
