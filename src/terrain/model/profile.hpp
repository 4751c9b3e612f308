// The terrain along a path.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "terrain/alignment.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

struct Stations {
    std::vector<double> chainages;
    Points points;
    double path_length = 0.0;
};

/// A station every `ds` and one at the end; none when the path has no length or `ds` is not positive.
Stations probki_sciezki(const Alignment& path, double ds);

struct Profile {
    std::vector<std::optional<double>> heights;  ///< of each station; nothing outside the mesh
    std::size_t outside = 0;
    std::optional<double> zmin, zmax;
};

Profile profil_terenu(const Mesh& mesh, const Stations& stations);

}  // namespace qorv::terrain
