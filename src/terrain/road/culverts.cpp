#include "terrain/road/culverts.hpp"

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "terrain/polylines.hpp"
#include "terrain/steps.hpp"

namespace qorv::road {

using terrain::rectangle;

Points _kolo_pkt(Point centre, double radius, std::int64_t segments) {
    const auto n = static_cast<double>(segments);
    Points ring(checked_count(n, terrain::MAX_SAMPLES));
    if (ring.empty()) throw IndexError();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = centre + radius * direction(2.0 * pi * static_cast<double>(i) / n);
    }
    ring.push_back(ring.front());
    return ring;
}

double pole_kola(double radius) { return pi * radius * radius; }

PipeCulvert przepust_rura(Point centre, double diameter, double wall) {
    if (!(diameter > 0.0)) throw ValueError("Dn musi byc > 0");
    const double inner = diameter / 2.0, outer = inner + wall;
    const Culvert outline{.swiatlo_ring = _kolo_pkt(centre, inner),
                          .obrys_ring = _kolo_pkt(centre, outer),
                          .pole_swiatla = pole_kola(inner),
                          .dno_y = centre.y - inner,
                          .gora_y = centre.y + inner};
    return {outline, inner, outer};
}

Culvert przepust_ramka(Point bottom_centre, double width, double height, double wall) {
    if (!(width > 0.0 && height > 0.0)) throw ValueError("B, H musza byc > 0");
    const Point low = bottom_centre - Point{width / 2.0, 0.0},
                high = bottom_centre + Point{width / 2.0, height};
    return {.swiatlo_ring = rectangle(low, high),
            .obrys_ring = rectangle(low - Point{wall, wall}, high + Point{wall, wall}),
            .pole_swiatla = width * height,
            .dno_y = low.y,
            .gora_y = high.y};
}

}  // namespace qorv::road
