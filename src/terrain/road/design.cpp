/*
 * Holds the design rules that choose a value from a road class, a height or a speed. The grade
 * table comes in as an argument, and nothing is kept between calls.
 */
#include "terrain/road/design.hpp"

#include <algorithm>
#include <cmath>

#include "common/errors.hpp"

namespace qorv::road {

Carriageway::Carriageway(const RoadClass& road, double pasy, bool trudne)
    : lanes(std::max(pasy, 2.0)), lane_width(trudne ? road.pas_tr : road.pas), crossfall(road.spadek) {}

double skarpa_n(std::string_view klasa, double height) {
    constexpr double gentle = 3.0, usual = 1.5;
    constexpr double highest_gentle = 2.0;
    const bool fast_road = klasa == "A" || klasa == "S";
    // The limit itself is still gentle: class A gives 3.0 at a height of 2.0 and 1.5 just above
    // it.
    return fast_road && height <= highest_gentle ? gentle : usual;
}

std::pair<bool, int> pochylenie_ok(const std::map<double, GradeLimits>& table, double speed, double grade,
                                   bool trudne) {
    constexpr double tolerance = 1e-9;

    if (table.empty()) throw ValueError("tablica POCHYLENIE_MAX jest pusta");
    // From very far above, rounding would make every row equally near.
    speed = std::min(speed, table.rbegin()->first);
    // The first of equal minima wins and the map ascends, so 65 km/h takes the published row for
    // 60, with limits 8 and 10.
    const auto [standard, difficult] = std::ranges::min_element(table, {}, [&](const auto& row) {
                                           return std::abs(row.first - speed);
                                       })->second;
    const int limit = trudne ? difficult : standard;
    return {std::abs(grade) <= limit + tolerance, limit};
}

}  // namespace qorv::road
