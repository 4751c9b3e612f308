/*
 * Turns a number into a colour, blending between neighbouring stops for heights and picking one
 * whole band for slopes.
 */
#include "terrain/model/colours.hpp"

#include "common/arithmetic.hpp"

namespace qorv::terrain {
namespace {

Rgb blend(Rgb from, const Rgb& to, double share) {
    for (std::size_t k = 0; k < from.size(); ++k) {
        from[k] = static_cast<int>(round_to_integer(from[k] + share * (to[k] - from[k])));
    }
    return from;
}

}  // namespace

Rgb kolor_hipso(double t) {
    if (t <= 0.0) return HIPSO_STOPY.front().second;
    for (std::size_t stop = 1; stop < HIPSO_STOPY.size(); ++stop) {
        const auto& [t0, below] = HIPSO_STOPY[stop - 1];
        const auto& [t1, above] = HIPSO_STOPY[stop];
        // For t = 0.1 the share is 0.4, so red is 56 + 0.4 * 64 = 81.6, rounded to 82.
        if (t <= t1) return blend(below, above, (t - t0) / (t1 - t0));
    }
    // Reached above the last stop, and by NaN, which fails every comparison.
    return HIPSO_STOPY.back().second;
}

Rgb kolor_spadku(double percent) {
    for (const auto& [limit, colour] : SPADEK_PROGI) {
        if (percent <= limit) return colour;
    }
    return SPADEK_PROGI.back().second;
}

}  // namespace qorv::terrain
