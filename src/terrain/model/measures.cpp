/*
 * Measures single facets and adds them up over a mesh. Both areas and the slope come from the
 * cross product of two sides. For volumes, kubatura hands the corner heights over the reference
 * level to a routine that counts only what lies above zero, then hands it the same heights
 * negated, so one routine yields both wykop and nasyp.
 */
#include "terrain/model/measures.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "terrain/coordinates.hpp"

namespace qorv::terrain {
namespace {

/// As long as twice the facet's area.
Point3 normal_of(const Facet& facet) {
    const auto& [a, b, c] = facet;
    return cross(b - a, c - a);
}

/// The pyramid between the zero plane and the one corner that lies alone on its side of it.
double corner_volume(double area, const std::array<double, 3>& h, std::size_t alone) {
    const double apex = h[alone];
    // The sides from the lone corner cross zero at the shares ta and tb of their length. Heights
    // 3, -1, -1 over area 4 give 0.75 twice, and a volume of 2.25. The other corners lie across
    // zero, so neither divisor is zero.
    const double ta = apex / (apex - h[(alone + 1) % 3]);
    const double tb = apex / (apex - h[(alone + 2) % 3]);
    return area * ta * tb * std::abs(apex) / 3.0;
}

}  // namespace

double pole_trojkata_2d(Point a, Point b, Point c) { return std::abs(cross(b - a, c - a)) / 2.0; }

double surface_area(const Facet& facet) {
    const Point3 n = normal_of(facet);
    return 0.5 * std::sqrt(dot(n, n));
}

Slope nachylenie(const Facet& facet) {
    constexpr double level = 1e-12;

    const Point3 normal = normal_of(facet);
    if (std::abs(normal.z) < DEGENERATE) return {VERTICAL_SLOPE, {}};
    const Point gradient = -normal.plan() / normal.z;
    const double rise = length(gradient);
    // Keeps a zero rise out of the division below.
    if (rise < level) return {};
    return {rise * 100.0, -gradient / rise};
}

double _vol_dodatnia(double area, const std::array<double, 3>& h) {
    const auto is_above = [](double height) { return height > 0.0; };
    const auto alone = [&](bool above) {
        return static_cast<std::size_t>(std::ranges::find(h, above, is_above) - h.begin());
    };
    // Counts what lies below zero as negative. With two corners above, the lone corner's pyramid
    // is added back: heights -3, 1, 1 over area 4 give -1.33 + 2.25 = 0.92.
    const double signed_volume = area * (h[0] + h[1] + h[2]) / 3.0;
    switch (std::ranges::count_if(h, is_above)) {
        case 0: return 0.0;
        case 1: return corner_volume(area, h, alone(true));
        // The two terms can cancel, and rounding must not leave a negative volume.
        case 2: return std::max(signed_volume + corner_volume(area, h, alone(false)), 0.0);
        default: return signed_volume;
    }
}

Volumes kubatura(const Mesh& mesh, double z_ref) {
    require_coordinate(z_ref);
    Volumes total;
    for (const Triangle& triangle : mesh.triangles) {
        const Facet facet = mesh.facet(triangle);
        const auto& [a, b, c] = facet;
        const double area = pole_trojkata_2d(a.plan(), b.plan(), c.plan());
        total.wykop += _vol_dodatnia(area, {a.z - z_ref, b.z - z_ref, c.z - z_ref});
        total.nasyp += _vol_dodatnia(area, {z_ref - a.z, z_ref - b.z, z_ref - c.z});
        total.pole += area;
        total.pole_3d += surface_area(facet);
    }
    return total;
}

}  // namespace qorv::terrain
