// What lies under a section line: the layers of the pavement, and the earthworks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/point.hpp"
#include "terrain/road/design.hpp"

namespace qorv::road {

struct Layer {
    std::string name;
    double thickness;
};

struct Band {
    Layer layer;
    Points ring;      ///< closed: its last point repeats its first
    double y_srodek;  ///< the middle of the layer, from the level of the axis
};

/// One band under the other, each in the shape of the top surface.
std::vector<Band> warstwy_konstrukcyjne(std::span<const Point> top, std::span<const Layer> layers);

double grubosc_nawierzchni(std::span<const Layer> layers);

/// The area between a section line and level terrain, `height` below the axis point for an embankment and
/// above it for a cut. Where the line crosses that level, the part beyond counts negative.
double pole_ziemne(std::span<const Point> line, Earthworks earthworks, double height);

}  // namespace qorv::road
