#include "roof/skeleton.hpp"

#include <algorithm>

namespace qorv::roof {
namespace {

bool is_reflex(const Corner& corner, double eps) {
    return cross(corner.at - corner.previous, corner.next - corner.at) < -eps;
}

Crease classify(const std::vector<Corner>& corners, const Line& line, double eps) {
    Crease crease = Crease::Ridge;
    for (const Point end : {line.from, line.to}) {
        const auto corner =
            std::ranges::find_if(corners, [&](const Corner& c) { return coincide(c.at, end); });
        if (corner == corners.end()) continue;
        if (is_reflex(*corner, eps)) return Crease::Valley;
        crease = Crease::Hip;
    }
    return crease;
}

/// Behind a reflex corner the two slopes go on as planes up to their valley. A node there stands as high as
/// its distance from the edges' lines makes it, which is less than its distance from the corner.
double run_of(const Outline& outline, Point node, double eps) {
    double run = _dist_do_obrysu(outline, node);
    for (const Corner& corner : outline.corners()) {
        const Point offset = node - corner.at;
        const Point back = heading({corner.at, corner.previous});
        const Point ahead = heading({corner.at, corner.next});
        if (is_reflex(corner, eps) && dot(offset, back) <= 0.0 && dot(offset, ahead) <= 0.0) {
            run = std::min(run, std::max(std::abs(cross(back, offset)), std::abs(cross(ahead, offset))));
        }
    }
    return run;
}

}  // namespace

std::vector<Crease> _klasyfikuj(const Outline& outline, const Lines& ridges, double eps) {
    const std::vector<Corner> corners = outline.corners();
    std::vector<Crease> creases;
    for (const Line& line : ridges) creases.push_back(classify(corners, line, eps));
    return creases;
}

double _run_ze_szkieletu(const Outline& outline, const Lines& ridges, double eps) {
    double best = 0.0;
    for (const auto& [a, b] : ridges)
        best = std::max({best, run_of(outline, a, eps), run_of(outline, b, eps)});
    return best;
}

}  // namespace qorv::roof
