// Ellipsoids, geocentric coordinates, and the shift between the Pulkovo datum of Stereo 70 and WGS 84.
#pragma once

#include "common/point.hpp"

namespace qorv::stereo70 {

/// Radians, except where a function says degrees.
struct LatLon {
    double lat;
    double lon;
};

struct Ellipsoid {
    double a;  ///< the semi-major axis in metres
    double f;  ///< the flattening

    /// The first eccentricity, squared.
    constexpr double e2() const { return f * (2.0 - f); }
};

inline constexpr double A_KR = 6378245.0;
inline constexpr double F_KR = 1.0 / 298.3;
inline constexpr double A_WGS = 6378137.0;
inline constexpr double F_WGS = 1.0 / 298.257223563;

inline constexpr Ellipsoid krasovsky{A_KR, F_KR};
inline constexpr Ellipsoid wgs84{A_WGS, F_WGS};

/// Both latitude iterations run this often, which is well past convergence in double precision.
inline constexpr int latitude_iterations = 8;

/// The position itself; raises ValueError for an infinite angle, which has no sine. NaN passes.
LatLon require_angles(LatLon position);

Point3 _geo_do_cart(LatLon position, const Ellipsoid& ellipsoid, double hgt = 0.0);

/// The height is dropped.
LatLon _cart_do_geo(Point3 p, const Ellipsoid& ellipsoid);

enum class Towards { Wgs84, Pulkovo };

/// Seven parameters in the coordinate frame convention. The way back inverts the rotation to first order,
/// which leaves less than 0.1 mm.
Point3 _helmert_cf(Point3 p, Towards datum);

}  // namespace qorv::stereo70
