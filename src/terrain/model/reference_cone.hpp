// A terrain whose answers are known: its contours are circles, and its profile is a roof.
#pragma once

#include <vector>

#include "common/point.hpp"

namespace qorv::terrain {

/// A square grid from 0 to `zasieg`, falling by one for each unit of distance from the apex in its middle.
std::vector<Point3> stozek_wzorcowy(double krok, double zasieg, double wierzcholek);

}  // namespace qorv::terrain
