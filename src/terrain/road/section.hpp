// The line of a road's cross-section. x runs from the axis to the right, y up from the axis point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/point.hpp"
#include "terrain/road/design.hpp"

namespace qorv::road {

struct Ditch {
    double depth;
    double bottom_width;
};

struct SectionDesign {
    Carriageway carriageway;
    double emergency_lane = 0.0;  ///< width, 0 for none
    double shoulder = 0.0;        ///< width, 0 for none
    double shoulder_crossfall = 0.0;
    Earthworks earthworks = Earthworks::embankment;
    double slope_height = 0.0;
    double slope_n = 0.0;
    std::optional<Ditch> ditch;
};

struct Label {
    Point anchor;
    std::string text;
};

struct Section {
    Points points;
    std::vector<Label> labels;
};

/// The right half, from the axis outward.
Section polprzekroj(const SectionDesign& design);

/// Both halves: the points from left to right, the labels of the left half first.
Section przekroj_pelny(const SectionDesign& design);

/// The top of the carriageway from left to right: crowned, or falling to the right by a superelevation.
Points nawierzchnia_gorna(const Carriageway& carriageway, std::optional<double> przechylka);

}  // namespace qorv::road
