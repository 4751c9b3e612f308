/*
 * Checks the formulas against results worked out by hand, with one tolerance per check. The
 * absorption of a simple room is computed first and then fed to Sabine, and its mean coefficient
 * to Eyring. Later checks cover mixed surfaces, the automatic choice of method and extra
 * absorption.
 */
#include "analysis/reverberation/selftest.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/reverberation/reverberation.hpp"

namespace qorv::acoustics {

runtime::SelfTest check_formulas() {
    runtime::SelfTest test;
    const auto chk_bands = [&](const char* name, const auto& bands, double expected, double tolerance) {
        // The optional parameter accepts plain bands as well as times, and a missing time counts
        // as a failure.
        const auto close = [&](std::optional<double> band) {
            return band && std::abs(*band - expected) < tolerance;
        };
        test.chk(name, std::ranges::all_of(bands, close), bands);
    };
    const auto chk_method = [&](const char* name, double alfa, Method expected) {
        // A single surface makes the mean equal to alfa, so the choice in rt60 depends on that
        // value alone.
        const Method used = rt60(100.0, {{100.0, in_every_band(alfa)}}).method;
        test.chk(name, used == expected, name_of(used));
    };

    const Absorbers room{{100.0, in_every_band(0.1)}};
    const Bands A = chlonnosc_pasma(room);
    chk_bands("chlonnosc A=10 per pasmo (100·0,1)", A, 10.0, 1e-9);
    chk_bands("Sabine RT=1,61 s (0,161·100/10)", rt60_sabine(100.0, A), 1.61, 0.001);

    const auto [alfa, S] = alfa_srednie(room);
    test.chk("alfa_sred=0,1  S_total=100", std::abs(alfa[0] - 0.1) < 1e-9 && std::abs(S - 100.0) < 1e-9,
             std::pair(alfa[0], S));
    // -100 · ln(0.9) is about 10.536, and 16.1 / 10.536 gives 1.528 s, without air.
    chk_bands("Eyring RT~1,528 s", rt60_eyring(100.0, S, alfa), 1.528, 0.01);

    // 50 · 0.2 + 50 · 0 = 10, the same absorption as the single surface above.
    const Absorbers halves{{50.0, in_every_band(0.2)}, {50.0, in_every_band(0.0)}};
    chk_bands("chlonnosc z 2 powierzchni = 10", chlonnosc_pasma(halves), 10.0, 1e-9);
    chk_method("auto -> sabine dla α=0,1", 0.1, Method::Sabine);
    chk_method("auto -> eyring dla α=0,5", 0.5, Method::Eyring);
    // 0.161 · 100 / (10 + 10) = 0.805 s, half of the earlier Sabine time.
    chk_bands("chlonnosc dodatkowa skraca RT (A 10->20)",
              rt60_sabine(100.0, in_every_band(10.0), in_every_band(10.0)), 0.805, 0.001);
    return test;
}

}  // namespace qorv::acoustics
