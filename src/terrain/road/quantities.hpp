// The bill of quantities of a stretch of road with one cross-section.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terrain/road/layers.hpp"

namespace qorv::road {

struct Stretch {
    struct Earth {
        std::string kind;
        double area;
    };
    struct Crossing {
        std::string kind;
        double opening_area;
        std::optional<double> length;
    };

    double length;  ///< a negative one counts as zero
    double carriageway_width;
    std::vector<Layer> layers;
    std::optional<Earth> earthworks;
    std::optional<Crossing> culvert;
};

struct BillItem {
    std::string opis;
    std::string jm;
    std::optional<double> na_mb;  ///< per metre of road; nothing for a culvert
    double ilosc;
};

/// The layers, the earthworks, the culvert's length and its count, as far as the stretch has them.
std::vector<BillItem> pozycje_przedmiaru(const Stretch& stretch);

}  // namespace qorv::road
