// The symbols are those of EPSG Guidance Note 7-2.
#include "geodata/stereo70/projection.hpp"

#include <cmath>

#include "common/errors.hpp"

namespace qorv::stereo70 {
namespace {

/// The conformal sphere onto which the ellipsoid is mapped first.
struct Sphere {
    double e;  ///< the eccentricity of the ellipsoid
    // The geometric mean of the two radii of curvature at the origin.
    double R;
    // The factor from a difference of longitude on the ellipsoid to one on the sphere.
    double n;
    double c;
    double chi0;  ///< the conformal latitude of the origin
    double sin_chi0;
    double cos_chi0;
};

/// The origin and every other point share this, which puts the origin exactly on (FE, FN).
double isometric_power(double slat, double e, double n) {
    // Sa alone would serve a sphere; Sb corrects it for the eccentricity, and with e = 0 its power
    // is 1.
    const double Sa = divide(1.0 + slat, 1.0 - slat);
    const double Sb = (1.0 - e * slat) / (1.0 + e * slat);
    return std::pow(Sa * std::pow(Sb, e), n);
}

// Solves w = (1 + s) / (1 - s) for s: w = 3 gives 0.5.
double conformal_sine(double w) { return (w - 1.0) / (w + 1.0); }

Sphere _stala_sterea() {
    const double e2 = krasovsky.e2();
    const double e = std::sqrt(e2);
    const double s0 = std::sin(LAT0);
    const double rho0 = A_KR * (1.0 - e2) / std::pow(1.0 - e2 * s0 * s0, 1.5);
    const double nu0 = A_KR / std::sqrt(1.0 - e2 * s0 * s0);
    const double n = std::sqrt(1.0 + e2 * std::pow(std::cos(LAT0), 4) / (1.0 - e2));
    const double w1 = isometric_power(s0, e, n);
    const double sinchi0 = conformal_sine(w1);
    // The sine above is provisional and serves only to find c. With c applied, c * w1 equals (n +
    // s0) / (n - s0), so the sine of chi0 comes to s0 / n.
    const double c = (n + s0) * (1.0 - sinchi0) / ((n - s0) * (1.0 + sinchi0));
    const double chi0 = std::asin(conformal_sine(c * w1));
    return {e, std::sqrt(rho0 * nu0), n, c, chi0, std::sin(chi0), std::cos(chi0)};
}

// Built once at load, from compile-time constants, so it does not depend on the start-up order of
// other files.
const Sphere sphere = _stala_sterea();

/// The latitude on the ellipsoid of a conformal latitude, by fixed-point iteration. The poles raise.
double geodetic_latitude(double chi) {
    const double sinchi = std::sin(chi);
    const double ratio = divide(1.0 + sinchi, 1.0 - sinchi);
    // At the south pole std::log would give minus infinity without raising.
    if (ratio == 0.0) throw ValueError("math domain error");
    // Taking off c and n leaves tan(pi/4 + lat/2) times an eccentricity term, which Q cancels
    // below.
    const double exp_psi = std::exp((std::log(ratio) - std::log(sphere.c)) / (2.0 * sphere.n));

    // The first guess ignores the eccentricity; each pass then computes Q from the latest
    // latitude.
    double lat = 2.0 * std::atan(exp_psi) - pi / 2.0;
    for (int i = 0; i < latitude_iterations; ++i) {
        const double e_slat = sphere.e * std::sin(lat);
        const double Q = std::pow((1.0 + e_slat) / (1.0 - e_slat), sphere.e / 2.0);
        lat = 2.0 * std::atan(Q * exp_psi) - pi / 2.0;
    }
    return lat;
}

}  // namespace

Point geo_do_stereo70(LatLon position) {
    const auto [lat, lon] = require_angles(position);
    const double chi =
        std::asin(conformal_sine(sphere.c * isometric_power(std::sin(lat), sphere.e, sphere.n)));
    const double Lam = sphere.n * (lon - LON0);
    const double sinchi = std::sin(chi);
    const double coschi = std::cos(chi);
    // One plus the cosine of the angle from the origin: 2 at the origin, where both numerators
    // below are 0, and 0 at the opposite point.
    const double B = 1.0 + sinchi * sphere.sin_chi0 + coschi * sphere.cos_chi0 * std::cos(Lam);
    const double diameter = 2.0 * sphere.R * K0;
    return {FE + divide(diameter * coschi * std::sin(Lam), B),
            FN + divide(diameter * (sinchi * sphere.cos_chi0 - coschi * sphere.sin_chi0 * std::cos(Lam)), B)};
}

LatLon stereo70_do_geo(Point grid) {
    const double Ep = grid.x - FE;
    const double Np = grid.y - FN;
    const double diameter = 2.0 * sphere.R * K0;
    // The grid distance from the origin to the north pole. Beyond the pole g - Np turns negative,
    // and atan2 still finds the quadrant.
    const double g = diameter * std::tan(pi / 4.0 - sphere.chi0 / 2.0);
    const double h = 2.0 * diameter * std::tan(sphere.chi0) + g;
    const double i = std::atan2(Ep, h + Np);
    const double j = std::atan2(Ep, g - Np) - i;
    // On (FE, FN) both i and j are 0, so chi is chi0 and Lam is 0.
    const double chi = sphere.chi0 + 2.0 * std::atan((Np - Ep * std::tan(j / 2.0)) / diameter);
    const double Lam = j + 2.0 * i;
    return {geodetic_latitude(chi), LON0 + Lam / sphere.n};
}

// The ellipsoid changes exactly at the shift. The height that the shift brings about is dropped
// before the projection, which takes angles alone.
Point wgs84_do_stereo70(LatLon in_degrees) {
    const Point3 p = _geo_do_cart({radians(in_degrees.lat), radians(in_degrees.lon)}, wgs84);
    return geo_do_stereo70(_cart_do_geo(_helmert_cf(p, Towards::Pulkovo), krasovsky));
}

// The same chain backwards: unproject on the Krasovsky ellipsoid, shift, then read the angles on
// WGS 84.
LatLon stereo70_do_wgs84(Point grid) {
    const Point3 p = _geo_do_cart(stereo70_do_geo(grid), krasovsky);
    const auto [lat, lon] = _cart_do_geo(_helmert_cf(p, Towards::Wgs84), wgs84);
    return {degrees(lat), degrees(lon)};
}

}  // namespace qorv::stereo70
