#include "roof/eaves.hpp"

#include <algorithm>

#include "common/ring.hpp"

namespace qorv::roof {
namespace {

/// In overhangs; it blunts the corners that are sharper than 29 degrees.
constexpr double longest_mitre = 4.0;

/// The ends of `segment` lie clearly on opposite sides of `line`.
bool straddles(const Line& segment, const Line& line) {
    constexpr double eps = 1e-9;
    const auto cr = [&](Point p) { return cross(line.to - line.from, p - line.from); };
    const auto [low, high] = std::minmax({cr(segment.from), cr(segment.to)});
    return low < -eps && high > eps;
}

bool _seg_przec(const Line& first, const Line& second) {
    return straddles(first, second) && straddles(second, first);
}

/// A vertex lies on an edge other than its own two, as when the eaves of two equal wings overlap.
bool touches_itself(std::span<const Point> ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = i + 1; k < i + n - 1; ++k) {
            if (distance_to_segment(ring[i], ring[k % n], ring[(k + 1) % n]) <= same_place) return true;
        }
    }
    return false;
}

Point moved_outwards(const Corner& corner, double d) {
    const Point before = -inward({corner.previous, corner.at});
    const Point sum = before - inward({corner.at, corner.next});
    if (length(sum) < 1e-9) return corner.at + d * before;  // the edges fold back onto each other

    const Point bisector = sum / length(sum);
    const double cosine = dot(bisector, before);
    const double mitre = std::abs(cosine) > 1e-6 ? d / cosine : d;
    return corner.at + std::min(mitre, longest_mitre * d) * bisector;
}

}  // namespace

bool _polygon_prosty(std::span<const Point> poly) {
    const Lines edges = ring_edges(poly);
    const std::size_t n = edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n != i && _seg_przec(edges[i], edges[j])) return false;
        }
    }
    return true;
}

std::optional<Points> _offset_obrys(const Outline& outline, double d) {
    Points ring;
    for (const Corner& corner : outline.corners()) ring.push_back(moved_outwards(corner, d));
    const double area = signed_area(ring);
    if (!std::isfinite(area) || area <= 0.0 || !_polygon_prosty(ring) || touches_itself(ring))
        return std::nullopt;
    return ring;
}

}  // namespace qorv::roof
