/*
 * Turns the caller's polyline into evenly divided stations, and gives directions and chainage
 * along it. Segments below the length tolerance are passed over when dividing, and both divisions
 * are bounded by MAX_DIVISIONS. _norm and _tan also serve the outlines and rings.
 */
#include "terrain/swept_path/path.hpp"

#include <cmath>

#include "common/arithmetic.hpp"
#include "terrain/alignment.hpp"
#include "terrain/polylines.hpp"
#include "terrain/steps.hpp"

namespace qorv::swept_path {

using terrain::LENGTH_TOLERANCE;
using terrain::MAX_DIVISIONS;

Point _norm(Point v) {
    const double size = length(v);
    return size > terrain::VANISHING ? v / size : Point{1.0, 0.0};
}

Point _tan(std::span<const Point> path, std::size_t i) {
    return _norm(i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1]);
}

Points probkuj_sciezke(std::span<const Point> punkty, double krok) {
    if (punkty.empty()) return {};
    Points stations{punkty.front()};
    for (std::size_t i = 1; i < punkty.size(); ++i) {
        const Point from = punkty[i - 1], to = punkty[i];
        const double seg = distance(from, to);
        if (seg < LENGTH_TOLERANCE) continue;

        // Rounded up, so that no piece exceeds krok: 10 m at a krok of 3 gives 4 pieces of 2.5 m.
        const std::size_t pieces = terrain::division_count(std::ceil(divide(seg, krok)));
        // Counts the whole path so far, and does so before the points are added.
        checked_count(static_cast<double>(stations.size() - 1 + pieces), MAX_DIVISIONS);
        for (std::size_t k = 1; k <= pieces; ++k) {
            // At k = pieces the fraction is exactly 1, the corner itself.
            stations.push_back(between(from, to, static_cast<double>(k) / static_cast<double>(pieces)));
        }
    }
    return stations;
}

std::vector<ChainageMark> pikietaz(std::span<const Point> punkty, double co_m) {
    if (co_m <= 0.0) return {};
    const terrain::Alignment path(punkty, LENGTH_TOLERANCE);
    if (path.length() == 0.0) return {};

    std::vector<ChainageMark> marks;
    // The tolerance keeps the mark at the very end when rounding puts the sum slightly past the
    // length.
    const double last = path.length() + LENGTH_TOLERANCE;
    for (const double chainage : terrain::running_sums(0.0, last, co_m, MAX_DIVISIONS)) {
        const auto [point, tangent] = path.at(chainage);
        marks.push_back({point, chainage, angle_of(tangent)});
    }
    return marks;
}

}  // namespace qorv::swept_path
