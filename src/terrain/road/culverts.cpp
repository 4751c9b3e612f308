/*
 * Builds the cross-sections of pipe and box culverts. Each builder first refuses an opening
 * without a size, then derives the two rings, the area and the levels, and passes the result
 * through one check for finite values.
 */
#include "terrain/road/culverts.hpp"

#include <initializer_list>
#include <string>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/ring.hpp"
#include "terrain/steps.hpp"

namespace qorv::road {
namespace {

/// The culvert, unless a result is not finite; `more` are results of its own kind. Every size enters a
/// result, so the sizes were finite too.
template <class Kind>
Kind checked(Kind culvert, std::initializer_list<double> more = {}) {
    // Checked after the calculation because finite sizes can still overflow: a diameter of 1e200
    // is positive, yet its area is infinite.
    if (!(all_finite({culvert.pole_swiatla, culvert.dno_y, culvert.gora_y}) && all_finite(more) &&
          is_finite(culvert.swiatlo_ring) && is_finite(culvert.obrys_ring)))
        throw ValueError(std::string(culvert_not_finite));
    return culvert;
}

}  // namespace

Points _kolo_pkt(Point centre, double radius, std::int64_t segments) {
    const std::size_t count = checked_count(static_cast<double>(segments), terrain::MAX_SAMPLES);
    // Without points there is no first point to close the ring with.
    if (count == 0) throw IndexError();
    return closed_ring(regular_polygon(centre, radius, count));
}

double pole_kola(double radius) { return pi * radius * radius; }

PipeCulvert przepust_rura(Point centre, double diameter, double wall) {
    // Written as a negation so that NaN is refused too.
    if (!(diameter > 0.0)) throw ValueError("Dn musi byc > 0");
    // A diameter of 1.0 with a wall of 0.12 gives radii 0.5 and 0.62.
    const double inner = diameter / 2.0, outer = inner + wall;
    const Culvert outline{.swiatlo_ring = _kolo_pkt(centre, inner),
                          .obrys_ring = _kolo_pkt(centre, outer),
                          .pole_swiatla = pole_kola(inner),
                          .dno_y = centre.y - inner,
                          .gora_y = centre.y + inner};
    return checked(PipeCulvert{outline, inner, outer}, {centre.x, centre.y, inner, outer});
}

Culvert przepust_ramka(Point bottom_centre, double width, double height, double wall) {
    if (!(width > 0.0 && height > 0.0)) throw ValueError("B, H musza byc > 0");
    // The given point is the middle of the floor, not of the opening: width 2 and height 1.5 at
    // (0, 0) span (-1, 0) to (1, 1.5). The levels below come from this box, so they leave the wall
    // out.
    const Box opening{bottom_centre - Point{width / 2.0, 0.0}, bottom_centre + Point{width / 2.0, height}};
    return checked(Culvert{.swiatlo_ring = closed_ring(opening.corners()),
                           .obrys_ring = closed_ring(opening.widened(wall).corners()),
                           .pole_swiatla = width * height,
                           .dno_y = opening.min.y,
                           .gora_y = opening.max.y});
}

}  // namespace qorv::road
