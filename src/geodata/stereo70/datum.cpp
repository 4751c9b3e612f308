/*
 * Takes a position from one ellipsoid to another by way of geocentric metres: angles to Cartesian,
 * a shift of seven parameters, and back to angles. The caller names the ellipsoid at each end and
 * must match it to the direction of the shift, since nothing here ties the two together.
 */
#include "geodata/stereo70/datum.hpp"

#include <cmath>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"

namespace qorv::stereo70 {
namespace {

constexpr double arc_seconds(double angle) { return radians(angle / 3600.0); }

// From Pulkovo to WGS 84: translations in metres, rotations, and the difference of scale.
constexpr double H_TX = 2.329, H_TY = -147.042, H_TZ = -92.08;
constexpr double H_RX = arc_seconds(0.309), H_RY = arc_seconds(-0.325), H_RZ = arc_seconds(-0.497);
constexpr double H_S = 5.69e-06;

double prime_vertical_radius(const Ellipsoid& ellipsoid, double slat) {
    return ellipsoid.a / std::sqrt(1.0 - ellipsoid.e2() * slat * slat);
}

}  // namespace

LatLon require_angles(LatLon position) {
    // std::sin of an infinity gives NaN without raising, hence the test.
    if (std::isinf(position.lat) || std::isinf(position.lon)) throw ValueError("math domain error");
    return position;
}

Point3 _geo_do_cart(LatLon position, const Ellipsoid& ellipsoid, double hgt) {
    const auto [lat, lon] = require_angles(position);
    const double slat = std::sin(lat);
    const double clat = std::cos(lat);
    const double nu = prime_vertical_radius(ellipsoid, slat);
    return {(nu + hgt) * clat * std::cos(lon), (nu + hgt) * clat * std::sin(lon),
            (nu * (1.0 - ellipsoid.e2()) + hgt) * slat};
}

LatLon _cart_do_geo(Point3 p, const Ellipsoid& ellipsoid) {
    const double e2 = ellipsoid.e2();
    const double from_axis = length(p.plan());
    // This start is already exact for a point at height 0. atan2 also holds on the axis, where
    // from_axis is 0.
    double lat = std::atan2(p.z, from_axis * (1.0 - e2));
    for (int i = 0; i < latitude_iterations; ++i) {
        const double slat = std::sin(lat);
        lat = std::atan2(p.z + e2 * prime_vertical_radius(ellipsoid, slat) * slat, from_axis);
    }
    return {lat, angle_of(p.plan())};
}

Point3 _helmert_cf(Point3 p, Towards datum) {
    constexpr double s = 1.0 + H_S;
    // clang-format off
    if (datum == Towards::Wgs84) {
        return {H_TX + s * (p.x + H_RZ * p.y - H_RY * p.z),
                H_TY + s * (-H_RZ * p.x + p.y + H_RX * p.z),
                H_TZ + s * (H_RY * p.x - H_RX * p.y + p.z)};
    }
    // The steps are undone in reverse: translation, scale, then the rotation with its signs
    // turned. The point (0, 0, 0) goes to (H_TX, H_TY, H_TZ) and comes back to zero.
    const Point3 t{(p.x - H_TX) / s, (p.y - H_TY) / s, (p.z - H_TZ) / s};
    return {t.x - H_RZ * t.y + H_RY * t.z,
            H_RZ * t.x + t.y - H_RX * t.z,
            -H_RY * t.x + H_RX * t.y + t.z};
    // clang-format on
}

}  // namespace qorv::stereo70
