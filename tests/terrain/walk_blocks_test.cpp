#include "terrain/model/walk_blocks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "terrain/model/predicates.hpp"

namespace qorv::terrain {
namespace {

struct WalkCase {
    std::string name;
    std::vector<Point> points;  ///< by number
    std::vector<std::pair<Point, Point>> sides;
    double error = 0.0;  ///< how far the places that the blocks get are off the points
    /// The places, where they are not the points or the points moved at random within the error.
    std::vector<Point> places{};
    /// Whether some block must pass, or none may; either, where this is empty.
    std::optional<bool> passes_some = true;
};

/// Points along a row at the national grid's offsets, whose walks along runs go back for thousands of points,
/// with sides on the row below.
WalkCase row(const std::string& name, double noise_along, double noise_across, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(-noise_along, noise_along),
        across(-noise_across, noise_across);
    WalkCase walk{name};
    for (int k = 0; k < 3000; ++k)
        walk.points.push_back({7.4e6 + 0.1 * k + along(random), 5.5e6 + 10.0 + across(random)});
    for (const double x : {-5.0, 0.0, 50.0, 149.95, 250.0, 299.9, 400.0})
        walk.sides.push_back({{7.4e6 + x, 5.5e6}, {7.4e6 + x + 0.1, 5.5e6}});
    return walk;
}

/// Each block that the walk takes whole holds only points that the walk would take one by one: beyond the
/// side and strictly outside the circle through the side and the point after it, whatever the ties, the
/// sizes and the rounding of the places.
TEST(WalkBlocks, TakeABlockOnlyWhereTheWalkWouldTakeEachPoint) {
    std::vector<WalkCase> cases{row("a row with 1 mm of noise along", 0.001, 0.0, 1),
                                row("a row with 1 mm of noise both ways", 0.001, 0.001, 2),
                                row("an exact row", 0.0, 0.0, 3)};
    // A whole-number row one above a side of it: the points at x and 1 - x lie on one circle with the side,
    // and those on the side's own line turn neither way.
    WalkCase grid{"a grid's rows, ties and all"};
    for (const double y : {1.0, 0.0, 2.0})
        for (int x = 1200; x > -1200; --x) grid.points.push_back({5e5 + x, 5.8e6 + y});
    grid.sides = {{{5e5, 5.8e6}, {5e5 + 1, 5.8e6}}, {{5e5 + 1, 5.8e6 + 1}, {5e5, 5.8e6 + 1}}};
    cases.push_back(grid);
    // Points on one circle through the side, a rounding off it either way.
    WalkCase circle{"a circle through the side", {}, {{{0.0, -1.0}, {0.0, 1.0}}}};
    std::mt19937_64 random(4);
    for (int k = 0; k < 2000; ++k) {
        const double angle = 3.0 - 2.9 * k / 2000.0;
        Point p{std::cos(angle) * std::sqrt(2.0), std::sin(angle) * std::sqrt(2.0)};
        p.x = std::nextafter(p.x, random() % 2 ? INFINITY : -INFINITY) - 1.0;
        circle.points.push_back(p);
    }
    circle.passes_some = false;
    cases.push_back(circle);
    // Sizes where products would leave the normal range: no block is taken.
    for (const double scale : {1e150, 1e-150}) {
        WalkCase far = row("a row scaled by " + std::to_string(scale), 0.001, 0.0, 5);
        for (Point& p : far.points) p = scale * (p - Point{7.4e6, 5.5e6});
        for (auto& [a, b] : far.sides)
            a = scale * (a - Point{7.4e6, 5.5e6}), b = scale * (b - Point{7.4e6, 5.5e6});
        far.passes_some.reset();
        cases.push_back(far);
    }
    // Places off the points by up to the error, as turning them leaves them.
    WalkCase off = row("places a micrometre off", 0.001, 0.0, 6);
    off.error = 1e-6;
    cases.push_back(off);
    // Copies of one point, whose places the error spreads along a ray from the side: the places' circles
    // grow, the points' do not.
    WalkCase spread{"copies of one point, their places spread within the error",
                    std::vector<Point>(3000, Point{-1.0, 0.0}),
                    {{{0.0, -1.0}, {0.0, 1.0}}},
                    1e-6};
    for (int k = 0; k < 3000; ++k) spread.places.push_back({-1.0 - (3000 - k) * 3e-10, 0.0});
    spread.passes_some = false;
    cases.push_back(spread);

    for (const WalkCase& walk : cases) {
        std::mt19937_64 jitter(7);
        std::uniform_real_distribution<double> by(-walk.error, walk.error);
        const auto placed = [&](Point p) { return walk.error > 0.0 ? p + Point{by(jitter), by(jitter)} : p; };
        std::vector<Point> places = walk.places;
        if (places.empty())
            for (const Point p : walk.points) places.push_back(placed(p));
        const auto count = static_cast<Index>(walk.points.size());
        // Every 700th point is one that the walks may not take plainly.
        const detail::WalkBlocks blocks(
            count, [&](Index number) { return places[number]; },
            [](Index number) { return number % 700 == 699; }, walk.error);
        Index taken = 0;
        for (const auto& [a, b] : walk.sides) {
            const Point a_place = placed(a), b_place = placed(b);
            for (Index last = count - 1; last > 0; --last) {
                const Index passed = blocks.passed(a_place, b_place, last, 5);
                ASSERT_LE(passed, last) << walk.name;
                ASSERT_TRUE(passed == last || passed >= 5) << walk.name;
                for (Index number = passed; number < last; ++number) {
                    const Point p = walk.points[number];
                    ASSERT_NE(number % 700, 699u) << walk.name;
                    ASSERT_GT(orientation(a, b, p), 0) << walk.name << ", point " << number;
                    ASSERT_LT(in_circle(a, b, walk.points[number + 1], p), 0)
                        << walk.name << ", point " << number;
                }
                taken += last - passed;
            }
        }
        if (walk.passes_some) {
            if (*walk.passes_some) {
                EXPECT_GT(taken, count) << walk.name;
            } else {
                EXPECT_EQ(taken, 0u) << walk.name;
            }
        }
    }
}

}  // namespace
}  // namespace qorv::terrain
