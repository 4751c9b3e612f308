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
    /// The numbers of the copies that the walks pass by.
    std::vector<bool> copies{};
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

/// Each block that the walk takes whole holds only points that the walk would take one by one, beyond the
/// side and strictly outside the circle through the side and the point taken before, and copies that it
/// would pass by, short of the side and strictly outside that circle: whatever the ties, the sizes and the
/// rounding of the places.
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
    // A row read back in stretches of 16 points, each of them forth: each block alone passes, but the step
    // into it from the point walked before goes back towards the side.
    WalkCase stretches = row("a row read back in stretches of 16", 0.001, 0.0, 9);
    for (std::size_t k = 0; k < stretches.points.size(); ++k) {
        const std::size_t stretch = k / 16, count = stretches.points.size() / 16;
        stretches.points[k].x = 7.4e6 + 0.1 * static_cast<double>(16 * (count - 1 - stretch) + k % 16);
    }
    stretches.passes_some = false;
    cases.push_back(stretches);
    // Sides from a point 1 m below the row to a point far off, as to an enclosing corner, with the row's
    // points left of them: the derivative's terms in the square of the side's length cancel, and the blocks
    // are taken only where it is bounded in a form without them.
    WalkCase to_corner = row("sides to a point far off", 0.001, 0.001, 10);
    for (Point& p : to_corner.points) p.y -= 9.0;
    to_corner.sides.clear();
    for (const Point far : {Point{9e4, 1.5e5}, Point{-2e5, 3e5}})
        to_corner.sides.push_back({{7.4e6 + 290.0, 5.5e6}, Point{7.4e6 + 290.0, 5.5e6} + far});
    cases.push_back(to_corner);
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
    // Copies among a row's points: at 0 0, short of the sides and far outside their circles, which the walk
    // passes by; far beyond the sides, which end it; and just short of the middle of one, inside the circles
    // of the points near it.
    for (const Point copy :
         {Point{0.0, 0.0}, Point{7.4e6, 5.5e6 + 1e6}, Point{7.4e6 + 150.0, 5.5e6 - 0.0001}}) {
        WalkCase with_copies = row(
            "a row with copies at " + std::to_string(copy.x) + " " + std::to_string(copy.y), 0.001, 0.0, 8);
        with_copies.copies.resize(with_copies.points.size());
        for (std::size_t k = 7; k < with_copies.points.size(); k += 10) {
            with_copies.points[k] = copy;
            with_copies.copies[k] = true;
        }
        with_copies.passes_some = copy == Point{0.0, 0.0} ? std::optional(true) : std::nullopt;
        cases.push_back(with_copies);
    }

    for (WalkCase& walk : cases) {
        walk.copies.resize(walk.points.size());
        std::mt19937_64 jitter(7);
        std::uniform_real_distribution<double> by(-walk.error, walk.error);
        const auto placed = [&](Point p) { return walk.error > 0.0 ? p + Point{by(jitter), by(jitter)} : p; };
        std::vector<Point> places = walk.places;
        if (places.empty())
            for (const Point p : walk.points) places.push_back(placed(p));
        const auto count = static_cast<Index>(walk.points.size());
        const detail::WalkBlocks blocks(
            count, [&](Index number) { return places[number]; },
            [&](Index number) { return walk.copies[number]; }, walk.error);
        Index taken = 0;
        for (const auto& [a, b] : walk.sides) {
            const Point a_place = placed(a), b_place = placed(b);
            // A walk from each multiple of the blocks' size, as far as they take it.
            for (Index start = (count - 1) / 16 * 16; start >= 16; start -= 16) {
                if (walk.copies[start]) continue;
                Index last = start, latest = start;
                for (Index passed;
                     (passed = blocks.passed(a_place, b_place, places[latest], last, 5)) != last;
                     last = passed) {
                    ASSERT_LT(passed, last) << walk.name;
                    ASSERT_GE(passed, 5u) << walk.name;
                    for (Index number = last; number-- > passed;) {
                        const Point p = walk.points[number], q = walk.points[latest];
                        if (walk.copies[number]) {
                            ASSERT_LT(orientation(a, b, p), 0) << walk.name << ", copy " << number;
                            ASSERT_LT(in_circle(a, b, q, p), 0) << walk.name << ", copy " << number;
                            continue;
                        }
                        ASSERT_GT(orientation(a, b, p), 0) << walk.name << ", point " << number;
                        ASSERT_LT(in_circle(a, b, q, p), 0) << walk.name << ", point " << number;
                        latest = number;
                    }
                    taken += last - passed;
                }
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
