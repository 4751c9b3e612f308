#include "analysis/sun_path/solar.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qorv::sun_path {
namespace {

/// A cosine below this is rounding noise, and nothing may be divided by it.
constexpr double vanishing_cosine = 1e-6;

double clamp_to_unit(double value) { return std::clamp(value, -1.0, 1.0); }

}  // namespace

int _dzien_roku(int mies, int dzien) {
    return std::accumulate(DNI_MIES.begin(), DNI_MIES.begin() + (mies - 1), dzien);
}

double _deklinacja(int N) { return axial_tilt * std::sin(radians(360.0 * (284 + N) / 365.0)); }

SkyPosition SolarDay::_alt_az(double H) const {
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double sin_alt = clamp_to_unit(sin_phi * std::sin(decl) + cos_phi * std::cos(decl) * std::cos(H));
    const double alt = std::asin(sin_alt);
    const double cos_alt = std::cos(alt);

    // The zenith has no azimuth. At a pole the sun circles evenly, as it does close by.
    if (std::abs(cos_alt) < vanishing_cosine) return {alt, 0.0};
    if (std::abs(cos_phi) < vanishing_cosine) return {alt, floor_mod(sin_phi > 0.0 ? pi + H : -H, 2.0 * pi)};

    const double eastern =
        std::acos(clamp_to_unit((std::sin(decl) - sin_phi * sin_alt) / (cos_phi * cos_alt)));
    return {alt, H > 0.0 ? 2.0 * pi - eastern : eastern};
}

double SolarDay::highest_altitude() const {
    double highest = -pi / 2.0;
    for (int hour = 0; hour < 24; ++hour) highest = std::max(highest, at_hour(hour).alt);
    return highest;
}

}  // namespace qorv::sun_path
