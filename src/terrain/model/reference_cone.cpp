/*
 * Samples a cone on a square grid, x in the outer loop and y in the inner, so points come column
 * by column.
 */
#include "terrain/model/reference_cone.hpp"

#include <cmath>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "terrain/steps.hpp"

namespace qorv::terrain {

std::vector<Point3> stozek_wzorcowy(double krok, double zasieg, double wierzcholek) {
    // Negated so that a NaN step is refused too.
    if (!(krok > 0.0)) throw ValueError("krok musi byc > 0");
    const std::vector<double> grid = running_sums(0.0, zasieg, krok);
    // A double, so that squaring it cannot wrap round before the count is checked.
    const auto side = static_cast<double>(grid.size());

    std::vector<Point3> cone;
    cone.reserve(checked_count(side * side, MAX_SAMPLES));
    for (const double x : grid) {
        for (const double y : grid) {
            const Point from_apex{x - zasieg / 2.0, y - zasieg / 2.0};
            cone.push_back({x, y, wierzcholek - std::sqrt(dot(from_apex, from_apex))});
        }
    }
    return cone;
}

}  // namespace qorv::terrain
