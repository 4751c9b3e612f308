// The octave bands of room acoustics, and sound absorption in them. Areas are square metres.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace qorv::acoustics {

inline constexpr std::array PASMA_HZ{125, 250, 500, 1000, 2000, 4000};
inline constexpr std::size_t band_count = PASMA_HZ.size();

/// One value for each band.
using Bands = std::array<double, band_count>;

/// Reverberation times in seconds, band by band; nothing where the formula gives none.
using Times = std::vector<std::optional<double>>;

constexpr Bands in_every_band(double value) {
    Bands bands{};
    bands.fill(value);
    return bands;
}

/// An area with its absorption coefficients, or a number of objects with the absorption area of one.
struct Absorber {
    double amount;
    Bands per_unit;
};

using Absorbers = std::vector<Absorber>;

/// The equivalent absorption area of them all.
inline Bands chlonnosc_pasma(const Absorbers& absorbers) {
    Bands A{};
    for (const auto& [amount, per_unit] : absorbers) {
        for (std::size_t k = 0; k < band_count; ++k) A[k] += amount * per_unit[k];
    }
    return A;
}

}  // namespace qorv::acoustics
