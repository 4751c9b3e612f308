// The colour scales of heights and of slopes.
#pragma once

#include <array>
#include <utility>

namespace qorv::terrain {

using Rgb = std::array<int, 3>;
using ColourScale = std::array<std::pair<double, Rgb>, 5>;

/// From green lowlands through yellow and brown to a light summit, by the share of the height range.
inline constexpr ColourScale HIPSO_STOPY = {{
    {0.0, {56, 120, 60}},
    {0.25, {120, 175, 85}},
    {0.5, {225, 210, 120}},
    {0.75, {190, 150, 95}},
    {1.0, {225, 215, 200}},
}};

/// Bands by their upper limits in percent, inclusive.
inline constexpr ColourScale SPADEK_PROGI = {{
    {2.0, {60, 160, 70}},
    {5.0, {150, 200, 90}},
    {10.0, {235, 220, 120}},
    {20.0, {230, 150, 70}},
    {1e18, {200, 60, 50}},
}};

/// Blends between the stops. Beyond either scale lies the colour of that end; NaN takes the last colour.
Rgb kolor_hipso(double t);
Rgb kolor_spadku(double percent);

}  // namespace qorv::terrain
