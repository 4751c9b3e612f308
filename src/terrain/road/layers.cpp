/*
 * Stacks pavement layers under a surface line and measures the earthworks area between a section
 * line and level ground. Levels are relative to the road axis, with y pointing up.
 */
#include "terrain/road/layers.hpp"

#include <cmath>
#include <cstddef>
#include <utility>

#include "common/errors.hpp"

namespace qorv::road {

std::vector<Band> warstwy_konstrukcyjne(std::span<const Point> top, std::span<const Layer> layers) {
    if (top.empty()) throw IndexError();
    std::vector<Band> bands;
    double depth = 0.0;
    for (const Layer& layer : layers) {
        const double bottom = depth + layer.thickness;
        Points ring;
        for (const Point p : top) ring.push_back({p.x, p.y - depth});
        // The lower edge runs backwards, so that the ring goes round the band without crossing
        // itself.
        for (auto p = top.rbegin(); p != top.rend(); ++p) ring.push_back({p->x, p->y - bottom});
        ring.push_back(ring.front());
        // For layers of 0.04 and 0.08 the second middle is -(0.04 + 0.04) = -0.08.
        bands.push_back({layer, std::move(ring), -(depth + layer.thickness / 2.0)});
        depth = bottom;
    }
    return bands;
}

double grubosc_nawierzchni(std::span<const Layer> layers) {
    double total = 0.0;
    for (const Layer& layer : layers) total += layer.thickness;
    return total;
}

double pole_ziemne(std::span<const Point> line, Earthworks earthworks, double height) {
    const double ground = earthworks == Earthworks::embankment ? -height : height;
    double area = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point from = line[i - 1], to = line[i];
        // Trapezoids with a sign: a flat line at 0 from x = -1 to 1, over ground at -1, gives 2.
        area += ((from.y - ground) + (to.y - ground)) / 2.0 * (to.x - from.x);
    }
    // The sign of the sum depends on the direction of the line and on the side the ground is on.
    return std::abs(area);
}

}  // namespace qorv::road
