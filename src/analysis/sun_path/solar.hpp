// Where the sun stands in the sky. Angles are radians, and times are true solar times: noon is at 12 h, with
// no time zone, longitude or equation of time.
#pragma once

#include <array>

#include "common/arithmetic.hpp"

namespace qorv::sun_path {

/// There are no leap years, so a date has the same number in every year.
inline constexpr std::array DNI_MIES{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The declination at the June solstice.
inline constexpr double axial_tilt = radians(23.45);

struct SkyPosition {
    double alt;  ///< above the horizon
    double az;   ///< clockwise from north
};

/// 1 for the first of January.
int _dzien_roku(int mies, int dzien);

/// Cooper's formula for the day `N` of the year.
double _deklinacja(int N);

/// The sun of one day, seen from one latitude.
struct SolarDay {
    double phi;
    double decl;

    /// At the hour angle `H`, which is negative in the morning.
    SkyPosition _alt_az(double H) const;

    SkyPosition at_hour(double hour) const { return _alt_az(radians((hour - 12.0) * 15.0)); }

    /// Of the whole hours; negative in a polar night.
    double highest_altitude() const;
};

}  // namespace qorv::sun_path
