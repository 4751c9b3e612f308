#include "terrain/model/predicates.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "common/inlining.hpp"
#include "terrain/model/big_integer.hpp"
#include "terrain/model/expansion.hpp"

namespace qorv::terrain {
namespace {

// A term that went through k roundings is off by about k * 2^-53 of its size, so a determinant is off by that
// share of the sum of its terms' sizes. k is 4 for the orientation and 11 for the circle; the bounds below
// take 8 and 16, which also covers their own rounding. An overflow makes a bound infinite or NaN, and then
// nothing passes it.
constexpr double ORIENTATION_ERROR = 0x1p-50;
constexpr double CIRCLE_ERROR = 0x1p-49;

/// Far more than a product can lose by underflow, where the error is no longer a share of the value.
constexpr double UNDERFLOW_ERROR = 0x1p-1000;

/// A double as mantissa * 2^exponent, the mantissa odd or zero.
struct Dyadic {
    std::int64_t mantissa = 0;
    int exponent = std::numeric_limits<double>::max_exponent;

    explicit Dyadic(double value) {
        if (value == 0.0) return;
        constexpr int digits = std::numeric_limits<double>::digits;
        mantissa = static_cast<std::int64_t>(std::frexp(value, &exponent) * (std::int64_t{1} << digits));
        const int zeros = std::countr_zero(static_cast<std::uint64_t>(mantissa));
        mantissa >>= zeros;
        exponent += zeros - digits;
    }
};

struct ExactVector {
    BigInteger x, y;

    BigInteger cross(const ExactVector& other) const { return x * other.y - y * other.x; }
    BigInteger squared_length() const { return x * x + y * y; }
};

/// Measures in the power of two that makes every coordinate of some points whole. A change of unit leaves
/// the sign of a determinant as it is.
class ExactScale {
public:
    explicit ExactScale(std::initializer_list<Point> points) {
        for (const Point p : points) unit_ = std::min({unit_, Dyadic(p.x).exponent, Dyadic(p.y).exponent});
    }

    ExactVector difference(Point a, Point b) const {
        return {whole(a.x) - whole(b.x), whole(a.y) - whole(b.y)};
    }

private:
    BigInteger whole(double coordinate) const {
        const Dyadic value(coordinate);
        return {value.mantissa, value.exponent - unit_};
    }

    int unit_ = std::numeric_limits<double>::max_exponent;
};

int exact_orientation(Point a, Point b, Point c) {
    const ExactScale scale{a, b, c};
    return scale.difference(b, a).cross(scale.difference(c, a)).sign();
}

int exact_in_circle(Point a, Point b, Point c, Point p) {
    const ExactScale scale{a, b, c, p};
    const ExactVector u = scale.difference(a, p), v = scale.difference(b, p), w = scale.difference(c, p);
    return (u.squared_length() * v.cross(w) + v.squared_length() * w.cross(u) +
            w.squared_length() * u.cross(v))
        .sign();
}

/// The cross product with both of its terms taken positive.
double cross_terms(Point u, Point v) { return std::abs(u.x * v.y) + std::abs(u.y * v.x); }

/// The sign of the determinant when it stands clear of its rounding error; computed from the differences.
// Inlined, since the common path is hardly more than this.
QORV_ALWAYS_INLINE std::optional<int> filtered_orientation(Point u, Point v) {
    const double determinant = cross(u, v);
    const double error = ORIENTATION_ERROR * cross_terms(u, v) + UNDERFLOW_ERROR;
    if (std::abs(determinant) > error) return determinant > 0.0 ? 1 : -1;
    return std::nullopt;
}

QORV_ALWAYS_INLINE std::optional<int> filtered_in_circle(Point u, Point v, Point w) {
    const double uu = dot(u, u), vv = dot(v, v), ww = dot(w, w);
    const double determinant = uu * cross(v, w) + vv * cross(w, u) + ww * cross(u, v);
    const double terms = uu * cross_terms(v, w) + vv * cross_terms(w, u) + ww * cross_terms(u, v);
    // What one factor lost by underflow is multiplied by the other, which the squared lengths bound.
    const double error = CIRCLE_ERROR * terms + UNDERFLOW_ERROR * (1.0 + uu + vv + ww);
    if (std::abs(determinant) > error) return determinant > 0.0 ? 1 : -1;
    return std::nullopt;
}

/// Differences taken at the scale of the largest, which leaves every sign as it was. Far from 1 the filters
/// overflow or underflow; near it they settle nearly every sign, and the expansions stay exact.
template <std::size_t N>
class ScaledDifferences {
public:
    std::array<Point, N> vectors;
    bool exact = true;     ///< no difference was rounded, and none lost bits in the scaling
    bool finite = true;    ///< no difference overflowed
    bool near_one = true;  ///< the largest lay in the range where the filters work unscaled

    ScaledDifferences(std::array<Point, N> from, Point to) {
        double largest = 0.0;
        for (std::size_t i = 0; i < N; ++i) {
            vectors[i] = from[i] - to;
            exact = exact && subtracts_exactly(from[i].x, to.x) && subtracts_exactly(from[i].y, to.y);
            largest = std::max({largest, std::abs(vectors[i].x), std::abs(vectors[i].y)});
        }
        finite = std::isfinite(largest);
        if (!finite || largest == 0.0) return;
        int exponent = 0;
        std::frexp(largest, &exponent);
        near_one = std::abs(exponent) < FILTER_RANGE;
        // Below this share of the largest, the parts of a product of four would fall under the subnormals.
        const double smallest_kept = std::ldexp(1.0, exponent - EXPANSION_SPREAD);
        for (Point& vector : vectors) {
            for (double* value : {&vector.x, &vector.y}) {
                exact = exact && (*value == 0.0 || std::abs(*value) >= smallest_kept);
                *value = std::ldexp(*value, -exponent);
            }
        }
    }

private:
    static constexpr int FILTER_RANGE = 400;
    static constexpr int EXPANSION_SPREAD = 200;
};

Expansion exact_cross(Point u, Point v) {
    return Expansion::product(u.x, v.y) - Expansion::product(u.y, v.x);
}
Expansion exact_squared_length(Point u) {
    return Expansion::product(u.x, u.x) + Expansion::product(u.y, u.y);
}

/// The rare signs that the plain filter leaves open. Kept out of line: the expansions need a large stack
/// frame, and one that the common path shared would be probed and touched on every call.
QORV_NEVER_INLINE int settled_orientation(Point a, Point b, Point c) {
    const ScaledDifferences<2> scaled({b, c}, a);
    const auto [u, v] = scaled.vectors;
    if (scaled.finite && !scaled.near_one) {
        if (const auto sign = filtered_orientation(u, v)) return *sign;
    }
    if (scaled.exact) return exact_cross(u, v).sign();
    return exact_orientation(a, b, c);
}

QORV_NEVER_INLINE int settled_in_circle(Point a, Point b, Point c, Point p) {
    const ScaledDifferences<3> scaled({a, b, c}, p);
    const auto [u, v, w] = scaled.vectors;
    if (scaled.finite && !scaled.near_one) {
        if (const auto sign = filtered_in_circle(u, v, w)) return *sign;
    }
    if (scaled.exact) {
        return (exact_squared_length(u) * exact_cross(v, w) + exact_squared_length(v) * exact_cross(w, u) +
                exact_squared_length(w) * exact_cross(u, v))
            .sign();
    }
    return exact_in_circle(a, b, c, p);
}

}  // namespace

int orientation(Point a, Point b, Point c) {
    if (const auto sign = filtered_orientation(b - a, c - a)) return *sign;
    return settled_orientation(a, b, c);
}

int in_circle(Point a, Point b, Point c, Point p) {
    if (const auto sign = filtered_in_circle(a - p, b - p, c - p)) return *sign;
    return settled_in_circle(a, b, c, p);
}

int in_circle_by_age(AgedPoint a, AgedPoint b, AgedPoint c, AgedPoint p) {
    if (const int sign = in_circle(a.at, b.at, c.at, p.at)) return sign;
    // The determinant is linear in each lift; lowering one lift moves it by minus that lift's cofactor, which
    // is the orientation of the three other points, signed by the place of the lowered one.
    struct Lowered {
        std::uint64_t age;
        Point first, second, third;
        int sign;
    };
    std::array<Lowered, 4> by_age{{{p.age, a.at, b.at, c.at, 1},
                                   {a.age, p.at, b.at, c.at, -1},
                                   {b.age, p.at, c.at, a.at, -1},
                                   {c.age, p.at, a.at, b.at, -1}}};
    std::ranges::sort(by_age, std::ranges::greater{}, &Lowered::age);
    for (const Lowered& lowered : by_age) {
        if (const int sign = orientation(lowered.first, lowered.second, lowered.third))
            return lowered.sign * sign;
    }
    return 0;
}

}  // namespace qorv::terrain
