#include "common/bulge.hpp"

#include <algorithm>
#include <cmath>

#include "common/ring.hpp"

namespace qorv {
namespace {

struct Chord {
    Point from;
    Point to;
    double bulge;

    double length() const { return distance(from, to); }
    BulgedSide side() const { return bulge_seg(from, to, bulge); }
};

std::vector<Chord> chords_of(const std::vector<BulgedVertex>& vertices, bool closed) {
    std::vector<Chord> chords;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        chords.push_back({vertices[i - 1].at, vertices[i].at, vertices[i - 1].bulge});
    if (closed && !chords.empty())
        chords.push_back({vertices.back().at, vertices.front().at, vertices.back().bulge});
    return chords;
}

/// A measure that overflowed, to infinity or to NaN, is passed on for the caller to refuse.
std::optional<double> above_tolerance(double measure) {
    return measure > bulge_tolerance || std::isnan(measure) ? std::optional(measure) : std::nullopt;
}

/// Multiplies by a power of two, which is exact away from the smallest numbers.
Point scaled(Point p, int exponent) { return {std::ldexp(p.x, exponent), std::ldexp(p.y, exponent)}; }

/// 0 where the chords can be summed as they are. Where their sum would overflow, the exponent of a power of
/// two that brings every vertex within half a unit of the origin, so that no difference, length or sum can.
int summable_exponent(const std::vector<Chord>& chords) {
    double total = 0.0, largest = 0.0;
    for (const Chord& chord : chords) {
        total += chord.length();
        largest = std::max({largest, std::abs(chord.from.x), std::abs(chord.from.y), std::abs(chord.to.x),
                            std::abs(chord.to.y)});
    }
    if (std::isfinite(total) || !std::isfinite(largest)) return 0;
    return -(std::ilogb(largest) + 2);
}

/// θ − sin θ, without the cancellation of two near-equal terms at a small angle: the series of θ³/3!, −θ⁵/5!
/// and so on, whose terms fall by 20 times or more each for θ below 1.
double angle_less_its_sine(double angle) {
    if (angle >= 1.0) return angle - std::sin(angle);
    const double square = angle * angle;
    double term = angle * square / 6.0, sum = 0.0;
    for (int n = 4; term != 0.0 && n < 40; n += 2) {
        sum += term;
        term *= -square / (n * (n + 1));
    }
    return sum;
}

/// A side whose radius, or its square, lies beyond the range of numbers while its length and area may not: a
/// shallow arc on a long chord. Its chord is scaled down by a power of two, which changes no digit, and the
/// length and area scaled back; the area's θ − sin θ is summed as a series, since at such an angle the
/// difference keeps no digit of its own.
BulgedSide long_shallow_side(double chord, double angle, double sine, double bulge) {
    if (!std::isfinite(chord)) return {chord, std::copysign(chord, bulge)};
    const int exponent = std::ilogb(chord);
    const double radius = std::ldexp(chord, -exponent) / (2.0 * sine);
    const double length = std::ldexp(radius * angle, exponent);
    const double area = std::ldexp(0.5 * radius * radius * angle_less_its_sine(angle), 2 * exponent);
    return {length, std::copysign(area, bulge)};
}

}  // namespace

BulgedPolyline bulged_polyline(const Groups& groups) {
    BulgedPolyline polyline;
    for (const auto& [code, value] : groups) {
        if (const auto* point = std::get_if<Point3>(&value); point && code == 10) {
            polyline.vertices.push_back({point->plan()});
        } else if (const auto* bulge = std::get_if<double>(&value); bulge && code == 42) {
            if (!polyline.vertices.empty()) polyline.vertices.back().bulge = *bulge;
        } else if (const auto* flags = std::get_if<int>(&value); flags && code == 70) {
            polyline.closed = (*flags & 1) != 0;
        }
    }
    return polyline;
}

BulgedSide bulge_seg(Point from, Point to, double bulge) {
    const double chord = distance(from, to);
    if (std::abs(bulge) < bulge_tolerance || chord < bulge_tolerance) return {chord, 0.0};

    const double angle = 4.0 * std::atan(std::abs(bulge));
    const double sine = std::sin(angle / 2.0);
    if (std::abs(sine) < bulge_tolerance) return {chord, 0.0};

    const double radius = chord / (2.0 * sine);
    const double length = radius * angle, area = 0.5 * radius * radius * (angle - std::sin(angle));
    if (std::isfinite(length) && std::isfinite(area)) return {length, std::copysign(area, bulge)};
    return long_shallow_side(chord, angle, sine, bulge);
}

std::optional<double> poly_len(const BulgedPolyline& polyline) {
    double total = 0.0;
    for (const Chord& chord : chords_of(polyline.vertices, polyline.closed)) total += chord.side().length;
    return above_tolerance(total);
}

std::optional<double> poly_area(const BulgedPolyline& polyline) {
    Points ring;
    for (const BulgedVertex& vertex : polyline.vertices) ring.push_back(vertex.at);

    // Signed to the end: whether an arc adds or takes away depends on the way the ring runs.
    const double polygon = signed_area(ring);
    std::vector<double> segments;
    for (const Chord& chord : chords_of(polyline.vertices, true)) segments.push_back(chord.side().area);
    const auto sum = [&](int exponent) {
        double area = std::ldexp(polygon, -exponent);
        for (const double segment : segments) area += std::ldexp(segment, -exponent);
        return std::ldexp(area, exponent);
    };
    double area = sum(0);
    // A sum that overflowed on the way, though its parts did not and it may not, is taken again at a scale.
    constexpr int scale = 64;
    if (!std::isfinite(area) && std::isfinite(polygon) &&
        std::ranges::all_of(segments, [](double part) { return std::isfinite(part); }))
        area = sum(scale);
    return above_tolerance(std::abs(area));
}

std::optional<HalfWay> poly_point_at_half(const BulgedPolyline& polyline) {
    auto chords = chords_of(polyline.vertices, polyline.closed);
    // A walk over the figure scaled by a power of two finds the same point, scaled alike: every ratio of
    // lengths and every direction stays as it was.
    const int exponent = summable_exponent(chords);
    for (Chord& chord : chords)
        chord = {scaled(chord.from, exponent), scaled(chord.to, exponent), chord.bulge};
    const double tolerance = std::ldexp(bulge_tolerance, exponent);

    double total = 0.0;
    for (const Chord& chord : chords) total += chord.length();
    if (total < tolerance) return std::nullopt;

    const double half = total / 2.0;
    double before = 0.0;
    auto chord = chords.begin();
    for (; chord + 1 != chords.end() && before + chord->length() < half; ++chord) before += chord->length();

    const double t = chord->length() < tolerance ? 0.0 : (half - before) / chord->length();
    return HalfWay{scaled(between(chord->from, chord->to, t), -exponent), angle_of(chord->to - chord->from)};
}

}  // namespace qorv
