// The Romanian Stereo 70 grid, EPSG 3844: the oblique stereographic projection (EPSG method 9809) of the
// Krasovsky ellipsoid. A grid point is easting and northing in metres. No range is checked.
#pragma once

#include "common/arithmetic.hpp"
#include "geodata/stereo70/datum.hpp"

namespace qorv::stereo70 {

inline constexpr double LAT0 = radians(46.0);
inline constexpr double LON0 = radians(25.0);
inline constexpr double K0 = 0.99975;
inline constexpr double FE = 500000.0;
inline constexpr double FN = 500000.0;

// The projection alone, in radians on the Krasovsky ellipsoid.
Point geo_do_stereo70(LatLon position);
LatLon stereo70_do_geo(Point grid);

// With the datum shift, in degrees. Each starts at height 0 on its own ellipsoid, so a round trip misses its
// start by up to a millimetre.
Point wgs84_do_stereo70(LatLon in_degrees);
LatLon stereo70_do_wgs84(Point grid);

}  // namespace qorv::stereo70
