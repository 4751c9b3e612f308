/*
 * Lays points along a path at a fixed spacing, then reads the mesh's height at each; chainages,
 * points and heights match by index.
 */
#include "terrain/model/profile.hpp"

#include <algorithm>

#include "terrain/model/interpolation.hpp"
#include "terrain/steps.hpp"

namespace qorv::terrain {

Stations probki_sciezki(const Alignment& path, double ds) {
    constexpr double shortest_last_step = 1e-6;

    const double length = path.length();
    // Negated so that a NaN also gives no stations.
    if (!(length > 0.0 && ds > 0.0)) return {};
    Stations stations{.chainages = running_sums(0.0, length + LENGTH_TOLERANCE, ds), .path_length = length};
    // A length of 10 with `ds` 3 ends 9, 10; a sum within 1e-6 of the end serves as the last
    // station.
    if (length - stations.chainages.back() > shortest_last_step) stations.chainages.push_back(length);
    for (double& chainage : stations.chainages) {
        // The tolerance in the limit can let a sum pass the end.
        chainage = std::min(chainage, length);
        stations.points.push_back(path.at(chainage).point);
    }
    return stations;
}

Profile profil_terenu(const Mesh& mesh, const Stations& stations) {
    Profile profile{.heights = heights_along(mesh, stations.points)};
    for (const std::optional<double> z : profile.heights) {
        if (z) {
            profile.zmin = std::min(profile.zmin.value_or(*z), *z);
            profile.zmax = std::max(profile.zmax.value_or(*z), *z);
        } else {
            ++profile.outside;
        }
    }
    return profile;
}

}  // namespace qorv::terrain
