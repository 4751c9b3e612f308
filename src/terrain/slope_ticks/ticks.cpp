/*
 * Makes the ticks of a slope in three steps: the upper edge is resampled at a fixed spacing, the
 * nearest point of the lower edge is found for each sample, and a tick is laid along the line
 * between them. `generuj_kreski` takes the samples ready made, so its caller resamples first.
 */
#include "terrain/slope_ticks/ticks.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ring.hpp"
#include "terrain/alignment.hpp"
#include "terrain/polylines.hpp"
#include "terrain/steps.hpp"

namespace qorv::slope_ticks {

using terrain::LENGTH_TOLERANCE;

Points resample_luk(std::span<const Point> poly, double odstep) {
    const std::size_t steps = terrain::division_count(std::floor(path_length(poly) / odstep));
    const terrain::Alignment edge(poly, LENGTH_TOLERANCE);
    Points samples{poly.front()};
    // Must come before the loop: `steps` is at least 1, and on a shorter edge that step would lie
    // past the end.
    if (edge.length() == 0.0 || edge.length() + LENGTH_TOLERANCE < odstep) return samples;

    for (std::size_t k = 1; k <= steps; ++k)
        samples.push_back(edge.at(static_cast<double>(k) * odstep).point);
    // Length 10 at spacing 3 gives 0, 3, 6, 9 and then the end, 10. At length 9 the last step is
    // the end already and is not repeated.
    if (static_cast<double>(steps) * odstep < edge.length() - LENGTH_TOLERANCE) {
        samples.push_back(edge.at(edge.length()).point);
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
        // The direction below is divided by `dl`, which must not be zero.
        if (dl < LENGTH_TOLERANCE) continue;

        // The cap applies before the share: at a distance of 6 with a cap of 2, a long tick is 2
        // and a short one 0.45 * 2 = 0.9.
        const double full = std::min(dl, lengths.dlugosc_max.value_or(dl));
        // Parity follows the sample and not the ticks made, so a skipped sample does not shift the
        // turn of the others.
        const double share = i % 2 == 0 ? 1.0 : lengths.frac_krotka;
        ticks.push_back({i, p + (*q - p) / dl * full * share});
    }
    return ticks;
}

}  // namespace qorv::slope_ticks
