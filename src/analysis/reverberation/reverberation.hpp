// Reverberation time by the formulas of Sabine and Eyring. Volumes are cubic metres.
#pragma once

#include <optional>
#include <span>

#include "common/acoustic_bands.hpp"

namespace qorv::acoustics {

/// The attenuation of air at 20 °C and 50 % humidity, in 1/m.
inline constexpr Bands M_POWIETRZE_20C_50RH{0.0001, 0.0002, 0.0005, 0.0011, 0.0027, 0.0082};

enum class Method { Auto, Sabine, Eyring };

constexpr const char* name_of(Method method) {
    if (method == Method::Auto) return "auto";
    return method == Method::Eyring ? "eyring" : "sabine";
}

struct MeanAbsorption {
    Bands alfa{};
    double S_total = 0.0;
};

/// The coefficients weighted by area; all zero unless the total area is positive.
MeanAbsorption alfa_srednie(const Absorbers& powierzchnie);

/// 4 m V.
Bands chlonnosc_powietrza(double V, const Bands& m = M_POWIETRZE_20C_50RH);

/// 0.161 V / (A + extra).
Times rt60_sabine(double V, const Bands& A, const Bands& extra = {});

/// 0.161 V / (-S ln(1 - alfa) + air) for each mean coefficient strictly between 0 and 1.
Times rt60_eyring(double V, double S_total, std::span<const double> alfa, std::span<const double> air = {});

/// Auto means Eyring once any band's mean coefficient is above 0.2, and Sabine otherwise.
Method method_for(const Absorbers& powierzchnie, Method asked);

struct Reverberation {
    Times rt;
    Method method;  ///< the one used, so never Auto
    Bands A;        ///< of the surfaces alone
    MeanAbsorption mean;
    std::optional<Bands> air;
};

/// The extra absorption of persons and furnishings counts only under Sabine.
Reverberation rt60(double V, const Absorbers& powierzchnie, Method method = Method::Auto,
                   const Bands& extra = {}, bool with_air = true);

}  // namespace qorv::acoustics
