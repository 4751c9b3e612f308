#include "terrain/model/contours.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/arithmetic.hpp"
#include "terrain/coordinates.hpp"
#include "terrain/model/plan_cells.hpp"
#include "terrain/steps.hpp"

namespace qorv::terrain {
namespace {

/// The planes lie this share of the interval above their levels, so that a point measured exactly on a level
/// does not break the line.
constexpr double PLANE_LIFT = 1e-6;

constexpr double JOIN_SHARE_OF_EXTENT = 1e-6;

/// The segments that are not yet part of a polyline, found by the cells of their ends.
class LooseSegments {
public:
    LooseSegments(std::span<const Point> ends, double tolerance)
        : cell_(first_in_cell(ends, tolerance)),
          first_end_(ends.size(), NO_INDEX),
          next_end_(ends.size()),
          taken_(ends.size() / 2) {
        for (auto end = static_cast<Index>(ends.size()); end-- > 0;) {
            next_end_[end] = std::exchange(first_end_[cell_[end]], end);
        }
    }

    /// Takes the segment of an end; false when it was taken before.
    bool take(Index end) {
        if (taken_[end / 2]) return false;
        taken_[end / 2] = true;
        return true;
    }

    /// Takes the earliest segment that meets `end`, and gives its far end.
    std::optional<Index> continue_from(Index end) {
        for (Index& met = first_end_[cell_[end]]; met != NO_INDEX; met = next_end_[met]) {
            if (take(met)) return met % 2 == 0 ? met + 1 : met - 1;
        }
        return std::nullopt;
    }

private:
    std::vector<Index> cell_;
    std::vector<Index> first_end_, next_end_;  ///< the ends of each cell as a linked list, ascending
    std::vector<bool> taken_;
};

double default_tolerance(const Mesh& mesh) {
    const Box box = bounds(plan_of(mesh.points)).value_or(Box{});
    return std::max({box.width(), box.height(), 1.0}) * JOIN_SHARE_OF_EXTENT;
}

/// The first of the ascending planes that pass between a facet's lowest and highest corner, and the one after
/// the last.
std::pair<std::size_t, std::size_t> planes_through(const Facet& facet, const std::vector<double>& planes) {
    const auto [low, high] = std::minmax({facet[0].z, facet[1].z, facet[2].z});
    const auto first = std::ranges::upper_bound(planes, low);
    return {first - planes.begin(), std::lower_bound(first, planes.end(), high) - planes.begin()};
}

/// Raises before anything is built when the interval is so small that the lines would not fit in memory.
void check_segment_count(const Mesh& mesh, const std::vector<double>& planes) {
    double count = 0.0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto [first, stop] = planes_through(mesh.facet(triangle), planes);
        count += static_cast<double>(stop - first);
    }
    checked_count(count, MAX_SAMPLES);
}

/// For each level, the ends of its segments in the order of the triangles.
std::vector<Points> cut_all(const Mesh& mesh, const Levels& levels) {
    // Each level that meets the surface becomes lists of its own, which cost as much as many points: one
    // triangle a kilometre high cut every centimetre would take gigabytes.
    checked_count(static_cast<double>(levels.count), MAX_DIVISIONS, "poziomow warstwic");
    std::vector<double> planes(levels.count);
    for (std::size_t level = 0; level < levels.count; ++level) {
        planes[level] = static_cast<double>(levels.multiple(level)) * levels.dh + levels.dh * PLANE_LIFT;
    }
    check_segment_count(mesh, planes);

    std::vector<Points> ends(levels.count);
    for (const Triangle& triangle : mesh.triangles) {
        const Facet facet = mesh.facet(triangle);
        for (auto [level, stop] = planes_through(facet, planes); level < stop; ++level) {
            if (const auto segment = cut(facet, planes[level])) {
                ends[level].insert(ends[level].end(), {segment->first, segment->second});
            }
        }
    }
    return ends;
}

}  // namespace

Levels poziomy(double zmin, double zmax, double dh) {
    if (dh <= 0.0) return {};
    require_coordinate(zmin);
    require_coordinate(zmax);
    const double below = std::floor(zmin / dh), above = std::ceil(zmax / dh);
    const std::size_t count = checked_count(above - below - 1.0, MAX_SAMPLES);
    if (count == 0) return {};
    return {dh, to_integer(above) - static_cast<std::int64_t>(count), count};
}

std::optional<Segment> cut(const Facet& facet, double h) {
    std::array<Point, 3> crossings;
    std::size_t count = 0;
    for (std::size_t side = 0; side < 3; ++side) {
        const Point3 a = facet[side], b = facet[(side + 1) % 3];
        if ((a.z - h) * (b.z - h) < 0.0)
            crossings[count++] = between(a.plan(), b.plan(), (h - a.z) / (b.z - a.z));
    }
    if (count != 2) return std::nullopt;
    return Segment{crossings[0], crossings[1]};
}

std::vector<std::vector<Index>> lacz_segmenty(std::span<const Point> ends, double tolerance) {
    LooseSegments loose(ends, tolerance);
    std::vector<std::vector<Index>> polylines;
    for (Index start = 0; start < ends.size(); start += 2) {
        if (!loose.take(start)) continue;
        std::vector<Index> chain{start, start + 1};
        for (int pass = 0; pass < 2; ++pass) {  // forwards, then backwards
            while (const auto end = loose.continue_from(chain.back())) chain.push_back(*end);
            std::ranges::reverse(chain);
        }
        polylines.push_back(std::move(chain));
    }
    return polylines;
}

std::vector<Contour> buduj_warstwice(const Mesh& mesh, const Levels& levels,
                                     std::optional<double> tolerance) {
    if (!tolerance) tolerance = default_tolerance(mesh);
    std::vector<Points> cuts = cut_all(mesh, levels);
    std::vector<Contour> contours;
    for (std::size_t level = 0; level < levels.count; ++level) {
        const Points ends = std::move(cuts[level]);
        if (ends.empty()) continue;
        Contour& contour = contours.emplace_back(Contour{level, {}});
        for (const std::vector<Index>& chain : lacz_segmenty(ends, *tolerance)) {
            Points& polyline = contour.polylines.emplace_back();
            for (const Index end : chain) polyline.push_back(ends[end]);
        }
    }
    return contours;
}

}  // namespace qorv::terrain
