// Areas, slopes and volumes of the surface. No unit is converted.
#pragma once

#include <array>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

double pole_trojkata_2d(Point a, Point b, Point c);

/// The true area of a sloping facet.
double surface_area(const Facet& facet);

struct Slope {
    double percent = 0.0;
    Point downhill;  ///< of length one; zero for a level or a vertical facet
};

/// Stands for the slope of a facet that has no area in plan.
inline constexpr double VERTICAL_SLOPE = 999.0;

Slope nachylenie(const Facet& facet);

/// The volume above zero over a triangle of a plan area, whose corners have the heights `h`.
double _vol_dodatnia(double area, const std::array<double, 3>& h);

struct Volumes {
    double wykop = 0.0;  ///< terrain above the reference level
    double nasyp = 0.0;  ///< room below it
    double pole = 0.0;
    double pole_3d = 0.0;

    double netto() const { return wykop - nasyp; }
};

/// Exact for the triangulated surface: a triangle that crosses the level is divided along it.
Volumes kubatura(const Mesh& mesh, double z_ref);

}  // namespace qorv::terrain
