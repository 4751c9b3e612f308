// Culverts in cross-section: the opening, and the outline of the wall around it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/point.hpp"

namespace qorv::road {

/// The rings run counter-clockwise and repeat their first point.
struct Culvert {
    Points swiatlo_ring;
    Points obrys_ring;
    double pole_swiatla;
    double dno_y;   ///< the bottom of the opening
    double gora_y;  ///< its top
};

struct PipeCulvert : Culvert {
    double inner_radius;
    double outer_radius;
};

inline constexpr std::int64_t CIRCLE_SEGMENTS = 48;

/// Why a culvert, or the record of one that a bill is given, is refused.
inline constexpr std::string_view culvert_not_finite = "wymiary i pole przepustu musza byc skonczone";

/// A closed ring that starts to the right of the centre.
Points _kolo_pkt(Point centre, double radius, std::int64_t segments = CIRCLE_SEGMENTS);

double pole_kola(double radius);

/// Both raise ValueError for an opening that has no size, and for one whose sizes or results are not finite.
PipeCulvert przepust_rura(Point centre, double diameter, double wall);
Culvert przepust_ramka(Point bottom_centre, double width, double height, double wall);

}  // namespace qorv::road
