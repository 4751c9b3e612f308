// What is read from a file of the land and building register (EGiB).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/point.hpp"

namespace qorv::gml {

/// The code of a coordinate system, where one is known.
using Epsg = std::optional<int>;

/// At least three points, as the file gives them: as a rule the last repeats the first.
struct Ring {
    Points pts;
    bool is_hole;
};

/// Polygon after polygon, each outer ring followed by its holes.
using Rings = std::vector<Ring>;

/// In drawing axes: x is the easting.
using Geometry = std::variant<Rings, Point>;

struct Feature {
    std::string_view typ;
    std::string_view warstwa;
    std::string id;
    Geometry geometry;
    Epsg epsg;
};

struct Record {
    std::vector<Feature> obiekty;

    /// The features of each type, drawable or not, in the order in which the types first occur.
    std::vector<std::pair<std::string_view, int>> liczniki;

    /// That of the first feature.
    Epsg epsg;

    void count(std::string_view typ) {
        for (auto& [counted, number] : liczniki) {
            if (counted != typ) continue;
            ++number;
            return;
        }
        liczniki.emplace_back(typ, 1);
    }
};

}  // namespace qorv::gml
