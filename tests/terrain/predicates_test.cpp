#include "terrain/model/predicates.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <utility>

namespace qorv::terrain {
namespace {

__extension__ typedef __int128 Wide;

int sign_of(Wide value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

struct Whole {
    Wide x, y;
};

Wide cross(Whole u, Whole v) { return u.x * v.y - u.y * v.x; }
Wide lift(Whole u) { return u.x * u.x + u.y * u.y; }
Whole minus(Whole a, Whole b) { return {a.x - b.x, a.y - b.y}; }

/// Points on grids of whole numbers of a unit, some far from the origin and some of a power of two's size,
/// whose signs integer arithmetic gives exactly. The larger spans reach past the grain that doubles can
/// settle, so that both ways of settling a tie are taken.
TEST(Predicates, SettleGridsAsWholeNumbersDo) {
    struct Grid {
        double offset, unit;
        int span;
    };
    const Grid grids[] = {
        {7.4e6, 1.0, 6},          // national grid, 1 m
        {5.5e6, 0.25, 40},        // a quarter of a metre
        {5e5, 1.0, 3000},         // the grain of the circle test reached and passed
        {0.0, 1.0, 70000},        // far passed
        {0.0, 1.0, 200000000},    // and that of the orientation
        {1e15, 1.0, 9},           // whole numbers near the end of a double's bits
        {0.0, 0x1p-1000, 30},     // differences too small for a grain
        {0.0, 0x1p900, 30},       // products too large for one
        {-3.0e6, 0x1p-20, 5000},  // a fine grain
    };
    std::mt19937_64 random(11);
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid.span);
        std::uniform_int_distribution<int> pick(0, grid.span), small(-7, 7);
        const auto at = [&](Whole whole) {
            return Point{grid.offset + static_cast<double>(whole.x) * grid.unit,
                         grid.offset + static_cast<double>(whole.y) * grid.unit};
        };
        const auto pick_whole = [&] { return Whole{pick(random), pick(random)}; };
        int ties = 0, beyond = 0, settled_beyond = 0, settled_in_lanes = 0;
        // The test before, which goes in the other lane of the tests two at a time.
        std::array<Point, 3> before{};
        int before_circle = 0;
        for (int k = 0; k < 20000; ++k) {
            Whole wa = pick_whole(), wb = pick_whole(), wc = pick_whole(), wp = pick_whole();
            // Of every three cases, one takes the corners of a rectangle, which lie on one circle, and one
            // three points on a line, the last moved by a unit in half of them: ties and near ties with the
            // grid's largest differences, where rounding errs if anything does.
            const bool moved = k % 6 >= 3;
            if (k % 3 == 0) {
                wb = {wa.x, wc.y};
                wp = {wc.x + moved, wa.y};
            } else if (k % 3 == 1) {
                const Whole step{small(random), small(random)};
                const Wide m = pick(random) / 8 + 1, n = pick(random) / 8 + 1;
                wb = {wa.x + m * step.x, wa.y + m * step.y};
                wc = {wa.x + n * step.x + moved, wa.y + n * step.y};
            }
            const Point a = at(wa), b = at(wb), c = at(wc), p = at(wp);
            const int turn = sign_of(cross(minus(wb, wa), minus(wc, wa)));
            ASSERT_EQ(orientation(a, b, c), turn);
            const Whole u = minus(wa, wp), v = minus(wb, wp), w = minus(wc, wp);
            const int circle = sign_of(lift(u) * cross(v, w) + lift(v) * cross(w, u) + lift(w) * cross(u, v));
            ASSERT_EQ(in_circle(a, b, c, p), circle);
            ties += (turn == 0) + (circle == 0);
            // Two at a time, in the processor's lanes and in plain doubles: what the filters settle is the
            // exact sign, and no tie is settled.
            const std::array<Point, 3> less_p{a - p, b - p, c - p};
            const auto lanes = [&](auto of) {
                using Lanes = decltype(of);
                const auto lane = [&](std::size_t corner, double Point::*coordinate) {
                    return Lanes(less_p[corner].*coordinate, before[corner].*coordinate);
                };
                return detail::filtered_in_circles(lane(0, &Point::x), lane(0, &Point::y), lane(1, &Point::x),
                                                   lane(1, &Point::y), lane(2, &Point::x),
                                                   lane(2, &Point::y));
            };
            for (const detail::Signs signs : {lanes(detail::TwoLanes(0.0)), lanes(detail::PlainLanes(0.0))}) {
                const int expected[] = {circle, before_circle};
                for (unsigned test = 0; test < 2; ++test) {
                    if ((signs.settled >> test & 1) == 0) continue;
                    ASSERT_NE(expected[test], 0);
                    ASSERT_EQ((signs.inside >> test & 1) != 0, expected[test] > 0);
                }
                // The filters are those of one test at a time.
                ASSERT_EQ((signs.settled & 1) != 0,
                          detail::filtered_in_circle(less_p[0], less_p[1], less_p[2]).has_value());
                settled_in_lanes += signs.settled & 1;
            }
            before = less_p;
            before_circle = circle;
            // The circles through ab: c's turn, and with both beyond the side, whether p lies inside c's
            // circle.
            const SideCircles circles(a, b);
            const SideCircles::Place of_c = circles.place(c), of_p = circles.place(p);
            if (const auto settled = SideCircles::turn(of_c)) {
                ASSERT_EQ(*settled, turn);
            }
            if (turn > 0 && orientation(a, b, p) > 0) {
                const auto settled = SideCircles::inside(of_p, of_c);
                if (settled) {
                    ASSERT_EQ(*settled, circle > 0);
                }
                ASSERT_TRUE(circle != 0 || !settled);
                ++beyond;
                settled_beyond += settled.has_value();
            }
        }
        EXPECT_GT(ties, 1000);
        EXPECT_GT(beyond, 1000);
        // Settled but where rounding has no bound, or the points lie on one circle.
        if (grid.unit == 1.0 && grid.offset != 1e15) {
            EXPECT_GT(settled_beyond, beyond / 2);
            EXPECT_GT(settled_in_lanes, 10000);
        }
    }
}

/// Points put on the circle through a side and a third point, in floating point and so off it by the rounding
/// and a few units of the last place more: the circles through the side are compared only where the rounding
/// cannot have turned the answer.
TEST(Predicates, CompareCirclesThroughASideOnlyWhereRoundingAllows) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> spot(-50.0, 50.0), angle(0.0, 6.283185307179586);
    int settled = 0, open = 0;
    for (const double offset : {0.0, 5e5, 7.4e6}) {
        for (int k = 0; k < 20000; ++k) {
            const Point a{offset + spot(random), offset + spot(random)},
                b{offset + spot(random), offset + spot(random)};
            const Point q{offset + spot(random), offset + spot(random)};
            if (orientation(a, b, q) <= 0) continue;
            // The circle's centre and radius, and a point on it, on either side of ab: only q need lie
            // beyond.
            const Point u = b - a, v = q - a;
            const double twice = 2.0 * cross(u, v);
            const Point centre{a.x + (dot(u, u) * v.y - dot(v, v) * u.y) / twice,
                               a.y + (dot(v, v) * u.x - dot(u, u) * v.x) / twice};
            const double radius = std::hypot(a.x - centre.x, a.y - centre.y), turned = angle(random);
            Point p{centre.x + radius * std::cos(turned), centre.y + radius * std::sin(turned)};
            for (int nudge = k % 5; nudge > 0; --nudge) p.x = std::nextafter(p.x, INFINITY);
            const SideCircles circles(a, b);
            const auto inside = SideCircles::inside(circles.place(p), circles.place(q));
            const int exact = in_circle(a, b, q, p);
            if (inside) {
                ASSERT_NE(exact, 0);
                ASSERT_EQ(*inside, exact > 0);
            }
            (inside ? settled : open)++;
        }
    }
    // Both ways: near the origin the points lie on the circle within the rounding, further off they stand
    // clear.
    EXPECT_GT(settled, 1000);
    EXPECT_GT(open, 1000);
}

/// Of three points where one shares a northing or an easting with the first, one product of the turn is
/// nought and the sign is the other one's, whatever the sizes: differences that round, underflow or
/// overflow keep their signs.
TEST(Predicates, TurnOfPointsSharingACoordinate) {
    struct Case {
        Point a, b, c;
        int turn;
    };
    const double up = std::nextafter(0.1, 1.0);
    const Case cases[] = {
        {{1e300, 5.0}, {-1e-300, 5.0}, {3.0, 7.0}, -1},                   // a difference that rounds
        {{0.1, 7.4e6}, {0.1, 7.4e6 + 0.3}, {up, 1.0}, -1},                // one unit of the last place across
        {{7.4e6, 5.5e6}, {7.4e6 + 0.1, 5.5e6}, {7.4e6 + 0.2, 5.5e6}, 0},  // a profile's stations
        {{5e-324, 0.0}, {0.0, 0.0}, {1.0, -1e-320}, 1},                   // a product that underflows
        {{-1.7e308, 2.0}, {1.7e308, 2.0}, {0.0, 3.0}, 1},                 // a difference that overflows
        {{2.0, -1.7e308}, {2.0, 1.7e308}, {1.0, 0.0}, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(orientation(k.a, k.b, k.c), k.turn) << k.a.x << " " << k.b.x << " " << k.c.x;
        EXPECT_EQ(orientation(k.b, k.a, k.c), -k.turn);
        EXPECT_EQ(orientation(k.b, k.c, k.a), k.turn);
    }
}

/// Consecutive Fibonacci numbers (f, g) and (g, f + g) turn by one unit, however large: the nearest that
/// whole numbers come to a line, on both sides of the size where doubles round their products.
TEST(Predicates, TellTheTurnOfLongNearlyParallelSides) {
    for (const double offset : {0.0, 7.4e6}) {
        double f = 1.0, g = 1.0;
        for (int n = 0; g < 0x1p40; ++n) {
            const Point a{offset, offset}, b{offset + f, offset + g}, c{offset + g, offset + f + g};
            const int turn = n % 2 == 0 ? 1 : -1;
            ASSERT_EQ(orientation(a, b, c), turn) << g;
            ASSERT_EQ(orientation(a, c, b), -turn) << g;
            f = std::exchange(g, f + g);
        }
    }
}

}  // namespace
}  // namespace qorv::terrain
