// Slope arrows. `h`, the height of the roof's texts, is the unit of all their dimensions.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "roof/outline.hpp"

namespace qorv::roof {

/// Points the way that water runs, from the upper end to the lower.
struct Arrow {
    Point p_gora;
    Point p_dol;
    bool labelled = false;
};

/// The drawing's text height, or more where that would be lost on a large roof.
double _h(std::span<const Point> poly, double text_height);

/// A labelled arrow just inside the middle of each eave.
std::vector<Arrow> _annot_krawedzie(const Lines& eaves, double h);

/// Shaft, head, crossbar and, on a labelled arrow, the label. Empty for an arrow without length.
Ops _strzalka(const Arrow& arrow, double h, const std::string& etykieta);

}  // namespace qorv::roof
