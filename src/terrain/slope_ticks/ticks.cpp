#include "terrain/slope_ticks/ticks.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "terrain/polylines.hpp"

namespace qorv::slope_ticks {
namespace {

using terrain::LENGTH_TOLERANCE;

/// The multiples of the spacing, and the total if they fall short of it.
std::vector<double> sample_positions(double total, double odstep) {
    const std::size_t n = terrain::division_count(std::floor(total / odstep));
    std::vector<double> targets{0.0};
    for (std::size_t k = 1; k <= n; ++k) targets.push_back(static_cast<double>(k) * odstep);
    if (targets.back() < total - LENGTH_TOLERANCE) targets.push_back(total);
    return targets;
}

}  // namespace

Points resample_luk(std::span<const Point> poly, double odstep) {
    const std::vector<double> targets = sample_positions(path_length(poly), odstep);
    auto target = targets.begin();

    Points samples;
    double acc = 0.0;
    for (std::size_t i = 1; i < poly.size(); ++i) {
        const double seg = distance(poly[i - 1], poly[i]);
        for (; target != targets.end() && *target <= acc + seg + LENGTH_TOLERANCE; ++target) {
            const double t = seg < terrain::VANISHING ? 0.0 : (*target - acc) / seg;
            samples.push_back(between(poly[i - 1], poly[i], std::clamp(t, 0.0, 1.0)));
        }
        acc += seg;
    }
    return samples;
}

std::optional<Point> najblizszy_na_polilinii(Point pt, std::span<const Point> poly) {
    if (poly.size() == 1) return poly.front();
    std::optional<Point> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < poly.size(); ++i) {
        const Point q = terrain::_rzut_na_odcinek(pt, poly[i - 1], poly[i]);
        if (const double gap = distance(pt, q); gap < least) {
            least = gap;
            nearest = q;
        }
    }
    return nearest;
}

std::vector<Tick> generuj_kreski(std::span<const Point> samples, std::span<const Point> dol,
                                 const TickLengths& lengths) {
    std::vector<Tick> ticks;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Point p = samples[i];
        const auto q = najblizszy_na_polilinii(p, dol);
        if (!q) continue;
        const double dl = distance(p, *q);
        if (dl < LENGTH_TOLERANCE) continue;

        const double full = std::min(dl, lengths.dlugosc_max.value_or(dl));
        const double share = i % 2 == 0 ? 1.0 : lengths.frac_krotka;
        ticks.push_back({i, p + (*q - p) / dl * full * share});
    }
    return ticks;
}

}  // namespace qorv::slope_ticks
