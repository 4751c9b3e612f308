// The room types of PN-B-02151-4 and their limits.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/acoustic_threshold.hpp"

namespace qorv::acoustics {

/// The limit that holds instead in a room larger than `V`.
struct LargeRoom {
    double V;
    double cel;
};

struct RoomType {
    std::string_view name;
    Criterion rodzaj;
    double cel;  ///< the longest time in seconds, or the least A/S
    std::optional<LargeRoom> large;
    std::optional<double> STI;
    std::string_view zrodlo;

    Threshold threshold(double V) const;
};

/// In the order in which they are offered.
extern const std::array<RoomType, 9> PROGI;

/// 250 to 4000 Hz for a time, 500 to 2000 Hz for A/S.
constexpr BandRange judged_bands(Criterion criterion) {
    return criterion == Criterion::Absorption ? BandRange{2, 4} : BandRange{1, 5};
}

}  // namespace qorv::acoustics
