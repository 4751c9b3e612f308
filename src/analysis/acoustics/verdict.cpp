/*
 * Judges a response by its worst band, within the range that the threshold names. Where the limit
 * is a time, the longest one must not exceed it; otherwise the smallest ratio of absorption to
 * area must reach it. Both ways share the collecting of values and the tolerance, and the ratios
 * are also offered to the report.
 */
#include "analysis/acoustics/verdict.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace qorv::acoustics {
namespace {

/// A value that meets its limit exactly must not fail by rounding.
constexpr double tolerance = 1e-9;

/// The values in a range of bands, without those that are missing.
std::vector<double> values_in(BandRange range, const auto& bands) {
    std::vector<double> values;
    // Both ends of the range are included, and at() throws if the range runs past the bands.
    for (std::size_t k = range.first; k <= range.last; ++k) {
        // A double and an optional both convert to this type, so one template reads ratios and
        // times alike.
        if (const std::optional<double> value = bands.at(k)) values.push_back(*value);
    }
    return values;
}

std::string describe(std::string_view what, BandRange range) {
    return fmt::format("{} w pasmach {}-{} Hz", what, PASMA_HZ.at(range.first), PASMA_HZ.at(range.last));
}

Verdict judge_time(const Times& rt, const Threshold& prog) {
    const std::string opis = describe("max RT", prog.pasma);
    const auto times = values_in(prog.pasma, rt);
    // No value means no compliance. The return also protects the next step, since the maximum of
    // an empty range is undefined.
    if (times.empty()) return {false, std::nullopt, opis};
    const double longest = std::ranges::max(times);
    // For a limit of 1.5 s a time of 1.5000000005 still passes, while 1.50001 does not.
    return {longest <= prog.cel + tolerance, longest, opis};
}

Verdict judge_absorption(const std::optional<Bands>& all_ratios, const Threshold& prog) {
    const std::string opis = describe("min A/S(podloga)", prog.pasma);
    const auto ratios = all_ratios ? values_in(prog.pasma, *all_ratios) : std::vector<double>();
    if (ratios.empty()) return {false, std::nullopt, opis};
    const double least = std::ranges::min(ratios);
    return {least >= prog.cel - tolerance, least, opis};
}

}  // namespace

std::optional<Bands> absorption_ratios(const Response& response, double S_podlogi) {
    // With A = 120 and a total of 200 m2, a floor of 100 m2 gives 1.2, and an unknown floor gives
    // 0.6.
    const double S = S_podlogi > 0.0 ? S_podlogi : response.S_total;
    if (S <= 0.0) return std::nullopt;
    Bands ratios = response.A;
    for (double& band : ratios) band /= S;
    return ratios;
}

Verdict _ocena(const Response& response, const Threshold& prog, double S_podlogi) {
    return prog.limits_time() ? judge_time(response.rt, prog)
                              : judge_absorption(absorption_ratios(response, S_podlogi), prog);
}

}  // namespace qorv::acoustics
