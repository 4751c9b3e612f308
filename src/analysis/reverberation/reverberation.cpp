/*
 * Computes decay times per band from volume, surfaces, air and extra absorption. rt60 gathers the
 * absorption and the mean coefficients, settles the method and hands them to one of the two
 * formulas. Both end in decay_time, which gives no time where nothing absorbs.
 */
#include "analysis/reverberation/reverberation.hpp"

#include <algorithm>
#include <cmath>

#include "common/errors.hpp"

namespace qorv::acoustics {
namespace {

constexpr double sabine_constant = 0.161;  // s/m

/// Above this mean coefficient Sabine's formula gives too long a time.
constexpr double sabine_limit = 0.2;

std::optional<double> decay_time(double V, double absorption) {
    // 100 m3 with 10 m2 of absorption give 0.161 · 100 / 10 = 1.61 s. The test keeps zero out of
    // the divisor.
    if (absorption > 0.0) return sabine_constant * V / absorption;
    return std::nullopt;
}

// The first operand is taken by value, so the caller's bands stay unchanged.
Bands sum_of(Bands a, const Bands& b) {
    for (std::size_t k = 0; k < band_count; ++k) a[k] += b[k];
    return a;
}

}  // namespace

MeanAbsorption alfa_srednie(const Absorbers& powierzchnie) {
    double S_total = 0.0;
    for (const Absorber& surface : powierzchnie) S_total += surface.amount;
    if (S_total <= 0.0) return {};

    Bands alfa = chlonnosc_pasma(powierzchnie);
    // 50 m2 at 0.2 and 50 m2 at 0 absorb 10 m2, so the mean over 100 m2 is 0.1.
    for (double& band : alfa) band /= S_total;
    return {alfa, S_total};
}

Bands chlonnosc_powietrza(double V, const Bands& m) {
    Bands air{};
    // In the highest band, 300 m3 with the default attenuation add 4 · 0.0082 · 300 = 9.84 m2.
    for (std::size_t k = 0; k < band_count; ++k) air[k] = 4.0 * m[k] * V;
    return air;
}

Times rt60_sabine(double V, const Bands& A, const Bands& extra) {
    Times rt;
    for (const double absorption : sum_of(A, extra)) rt.push_back(decay_time(V, absorption));
    return rt;
}

Times rt60_eyring(double V, double S_total, std::span<const double> alfa, std::span<const double> air) {
    // Checked before the loop because indexing a span does not check its bounds. Air that is
    // longer than the coefficients is accepted, and the surplus is not read.
    if (!air.empty() && air.size() < alfa.size()) throw IndexError();
    Times rt(alfa.size());
    for (std::size_t k = 0; k < alfa.size(); ++k) {
        // The logarithm has no finite value from 1 upwards, and at 0 the surfaces absorb nothing.
        // A skipped band stays empty in its place, so the others keep their index.
        if (alfa[k] <= 0.0 || alfa[k] >= 1.0) continue;
        rt[k] = decay_time(V, -S_total * std::log(1.0 - alfa[k]) + (air.empty() ? 0.0 : air[k]));
    }
    return rt;
}

Method method_for(const Absorbers& powierzchnie, Method asked) {
    if (asked != Method::Auto) return asked;
    const Bands alfa = alfa_srednie(powierzchnie).alfa;
    // One band is enough, and the comparison is strict: a mean of exactly 0.2 stays with Sabine.
    const bool absorbent = std::ranges::any_of(alfa, [](double a) { return a > sabine_limit; });
    return absorbent ? Method::Eyring : Method::Sabine;
}

Reverberation rt60(double V, const Absorbers& powierzchnie, Method method, const Bands& extra,
                   bool with_air) {
    const Bands A = chlonnosc_pasma(powierzchnie);
    const MeanAbsorption mean = alfa_srednie(powierzchnie);
    const Bands air = with_air ? chlonnosc_powietrza(V) : Bands{};
    const Method used = method_for(powierzchnie, method);
    // The two calls differ in their inputs: Eyring takes the mean coefficients and the air, while
    // Sabine takes the surfaces' absorption with extra and air added together.
    return {.rt = used == Method::Eyring ? rt60_eyring(V, mean.S_total, mean.alfa, air)
                                         : rt60_sabine(V, A, sum_of(extra, air)),
            .method = used,
            .A = A,
            .mean = mean,
            .air = with_air ? std::optional(air) : std::nullopt};
}

}  // namespace qorv::acoustics
