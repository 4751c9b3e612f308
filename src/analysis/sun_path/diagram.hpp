// The polar diagram of the sky: the zenith in the centre, the horizon on the circle, north up and east to the
// right. Every size is a multiple of the radius.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/sun_path/solar.hpp"
#include "common/ops.hpp"

namespace qorv::sun_path {

/// For what is read, and for the grid that it is read against.
inline constexpr const char* WARSTWA = "SLONCE";
inline constexpr int KOLOR = 2;
inline constexpr const char* WARSTWA_REF = "SLONCE-REF";
inline constexpr int KOLOR_REF = 8;

struct Sky {
    Point centre;
    double R;

    /// The point at a distance from the centre, in the direction of an azimuth.
    Point towards(double az, double distance) const;

    /// The distance from the centre is proportional to that from the zenith.
    Point _rzut(SkyPosition sun) const;

    /// The sun every four minutes while it is above the horizon. Nothing when that makes no line.
    std::optional<Polyline> _sciezka(const SolarDay& day) const;
};

struct Captions {
    std::string description;
    std::vector<std::string> legend;
};

/// The grid, the paths of the solstices and the equinoxes, the day's path with its hours, and the captions.
Ops diagram(const Sky& sky, const SolarDay& day, const Captions& captions);

}  // namespace qorv::sun_path
