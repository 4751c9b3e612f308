#include "terrain/model/predicates.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "terrain/model/expansion.hpp"
#include "terrain/model/product_sum.hpp"

namespace qorv::terrain {
namespace {

/// The six terms of the determinant of the rows (x, y, 1) of three points: the rows of x and y, and whether
/// the term is subtracted. It is the orientation's determinant, and a minor of the circle test's.
struct PlaneTerm {
    std::size_t x, y;
    bool minus;
};
constexpr PlaneTerm PLANE_TERMS[] = {{0, 1, false}, {1, 2, false}, {2, 0, false},
                                     {0, 2, true},  {1, 0, true},  {2, 1, true}};

int exact_orientation(Point a, Point b, Point c) {
    ProductSum sum;
    const std::array<Point, 3> rows{a, b, c};
    for (const PlaneTerm& term : PLANE_TERMS) {
        sum.add(Product(rows[term.x].x) * Product(rows[term.y].y), term.minus);
    }
    return sum.sign();
}

/// The determinant of the rows (x, y, x^2 + y^2, 1) of the four points, which is the circle test's, expanded
/// along its column of lifts: in the coordinates themselves, so that no difference is ever rounded.
int exact_in_circle(Point a, Point b, Point c, Point p) {
    const std::array<Point, 4> rows{a, b, c, p};
    std::array<std::array<Product, 4>, 4> xy{};  // x of one row times y of another
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (i != j) xy[i][j] = Product(rows[i].x) * Product(rows[j].y);
        }
    }
    ProductSum sum;
    for (std::size_t lifted = 0; lifted < rows.size(); ++lifted) {
        std::array<std::size_t, 3> minor{};  // the other rows, in their order
        for (std::size_t row = 0, next = 0; row < rows.size(); ++row) {
            if (row != lifted) minor[next++] = row;
        }
        const Product x(rows[lifted].x), y(rows[lifted].y);
        const Product lifts[] = {x * x, y * y};
        for (const PlaneTerm& term : PLANE_TERMS) {
            const Product& other = xy[minor[term.x]][minor[term.y]];
            for (const Product& lift : lifts) sum.add(lift * other, term.minus != (lifted % 2 == 1));
        }
    }
    return sum.sign();
}

/// Whether `from` - `to` loses nothing in rounding.
bool differs_exactly(Point from, Point to) {
    return subtracts_exactly(from.x, to.x) && subtracts_exactly(from.y, to.y);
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
            exact = exact && differs_exactly(from[i], to);
            largest = std::max({largest, std::abs(vectors[i].x), std::abs(vectors[i].y)});
        }
        finite = std::isfinite(largest);
        if (!finite || largest == 0.0) return;
        int exponent = 0;
        std::frexp(largest, &exponent);
        near_one = std::abs(exponent) < FILTER_RANGE;
        if (near_one && !exact) return;  // neither the filters nor the expansions have any use for them
        // Below this share of the largest, the parts of a product of four would fall under the subnormals.
        const double smallest_kept = std::ldexp(1.0, exponent - EXPANSION_SPREAD);
        for (const Point& vector : vectors) {
            for (const double value : {vector.x, vector.y}) {
                exact = exact && (value == 0.0 || std::abs(value) >= smallest_kept);
            }
        }
        // A product with a power of two rounds as the scaling itself would, and so only where it underflows.
        // The power lies between 2^-1024 and 2^1073; beyond 2^1023 it is applied in two steps, of which the
        // first cannot round.
        int power = -exponent;
        if (power > LARGEST_STEP) {
            scale_by(std::ldexp(1.0, LARGEST_STEP));
            power -= LARGEST_STEP;
        }
        scale_by(std::ldexp(1.0, power));
    }

private:
    static constexpr int FILTER_RANGE = 400;
    static constexpr int EXPANSION_SPREAD = 200;
    static constexpr int LARGEST_STEP = 1000;

    void scale_by(double power_of_two) {
        for (Point& vector : vectors) vector = {vector.x * power_of_two, vector.y * power_of_two};
    }
};

/// Whether exact differences are each a whole number of 2^-bits of the power of two above the largest: then a
/// determinant whose terms need no more than 53 bits at that grain is exact in doubles. The points of a grid,
/// as a raster's export gives them, stand at whole numbers of a unit, and the many ties of its rows and
/// squares are settled so at little more than the filter's cost. Far from 1 a product of four could overflow
/// or underflow, and no grain is taken there.
bool on_grain(std::initializer_list<double> differences, int bits) {
    constexpr int GRAIN_RANGE = 200;
    double largest = 0.0;
    for (const double difference : differences) largest = std::max(largest, std::abs(difference));
    if (largest == 0.0) return true;
    // The exponent with which the largest lies in [2^(exponent - 1), 2^exponent), read from its bits.
    constexpr int SHIFT = 52, BIAS = 1022;
    const int exponent = static_cast<int>(std::bit_cast<std::uint64_t>(largest) >> SHIFT) - BIAS;
    if (std::abs(exponent) > GRAIN_RANGE) return false;
    const double per_grain = std::bit_cast<double>(std::uint64_t(BIAS + 1 + bits - exponent) << SHIFT);
    for (const double difference : differences) {
        // Below 2^bits in size, so that the conversion is exact where the count is whole.
        const double grains = difference * per_grain;
        if (grains != static_cast<double>(static_cast<std::int64_t>(grains))) return false;
    }
    return true;
}

Expansion exact_cross(Point u, Point v) {
    return Expansion::product(u.x, v.y) - Expansion::product(u.y, v.x);
}
Expansion exact_squared_length(Point u) {
    return Expansion::product(u.x, u.x) + Expansion::product(u.y, u.y);
}

/// How many signs the two below have settled on this thread: those that the grain left open.
thread_local std::uint64_t settled_exactly = 0;

// Out of line, so that their large stack frames are set up only where the grain does not settle the sign.
QORV_NEVER_INLINE int expanded_orientation(Point a, Point b, Point c) {
    ++settled_exactly;
    const ScaledDifferences<2> scaled({b, c}, a);
    const auto [u, v] = scaled.vectors;
    if (scaled.finite && !scaled.near_one) {
        if (const auto sign = detail::filtered_orientation(u, v)) return *sign;
    }
    if (scaled.exact) return exact_cross(u, v).sign();
    return exact_orientation(a, b, c);
}

QORV_NEVER_INLINE int expanded_in_circle(Point a, Point b, Point c, Point p) {
    ++settled_exactly;
    const ScaledDifferences<3> scaled({a, b, c}, p);
    const auto [u, v, w] = scaled.vectors;
    if (scaled.finite && !scaled.near_one) {
        if (const auto sign = detail::filtered_in_circle(u, v, w)) return *sign;
    }
    if (scaled.exact) {
        return (exact_squared_length(u) * exact_cross(v, w) + exact_squared_length(v) * exact_cross(w, u) +
                exact_squared_length(w) * exact_cross(u, v))
            .sign();
    }
    return exact_in_circle(a, b, c, p);
}

}  // namespace

namespace detail {

int settled_orientation(Point a, Point b, Point c) {
    const Point u = b - a, v = c - a;
    // Each product a whole number of grains below 2^52, and their difference below 2^53.
    if (differs_exactly(b, a) && differs_exactly(c, a) && on_grain({u.x, u.y, v.x, v.y}, 26))
        return sign_of(cross(u, v));
    return expanded_orientation(a, b, c);
}

int settled_in_circle(Point a, Point b, Point c, Point p) {
    const Point u = a - p, v = b - p, w = c - p;
    // Each lift and cross product below 2^25 grains squared, their products below 2^50 grains to the fourth,
    // and the sum below 2^52.
    if (differs_exactly(a, p) && differs_exactly(b, p) && differs_exactly(c, p) &&
        on_grain({u.x, u.y, v.x, v.y, w.x, w.y}, 12))
        return sign_of(rounded_in_circle(u, v, w));
    return expanded_in_circle(a, b, c, p);
}

}  // namespace detail

std::uint64_t signs_settled_exactly() { return settled_exactly; }

int detail::on_circle_by_age(AgedPoint a, AgedPoint b, AgedPoint c, AgedPoint p) {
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
