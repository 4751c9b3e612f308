#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "terrain/model/delaunay.hpp"

namespace qorv::terrain {
namespace {

/// Point sets whose lists are hard to get right: ties on circles, lines and repeats, in awkward orders.
std::vector<std::vector<Point>> awkward_sets() {
    std::mt19937_64 random(7);
    const auto pick = [&](int below) { return static_cast<double>(random() % below); };
    std::vector<std::vector<Point>> sets;
    std::vector<Point> rows, columns, shuffled, lattice, circle, runs, survey;
    for (int j = 0; j < 30; ++j) {
        for (int i = 0; i < 40; ++i) rows.push_back({7.4e6 + i, 5.5e6 + j});
    }
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 30; ++j) columns.push_back({i * 0.1, j * 0.1});
    }
    shuffled = rows;
    std::ranges::shuffle(shuffled, random);
    for (int k = 0; k < 900; ++k) lattice.push_back({pick(9) - 4, pick(9) - 4});
    for (int k = 0; k < 700; ++k) circle.push_back({std::cos(pick(400)), std::sin(pick(400))});
    for (int k = 0; k < 300; ++k) {
        runs.push_back({static_cast<double>(k), 0.0});
        runs.push_back({static_cast<double>(k), static_cast<double>(k)});
        runs.push_back({pick(300), pick(300)});
    }
    for (int k = 0; k < 1500; ++k) survey.push_back({5e5 + pick(4000) / 100, 6e5 + pick(4000) / 100});
    for (auto* set : {&rows, &columns, &shuffled, &lattice, &circle, &runs, &survey}) sets.push_back(*set);
    // Short sides under circles far wider than they are, which reach past the enclosing corners.
    const double scales[] = {1e300, -1e300, 1.0, 5e-324, -5e-324, 1e-310};
    for (int set = 0; set < 150; ++set) {
        std::vector<Point>& magnitudes = sets.emplace_back();
        for (int k = 0; k < 100; ++k) {
            magnitudes.push_back(
                {scales[random() % 6] * (pick(2001) - 1000), scales[random() % 6] * (pick(2001) - 1000)});
        }
    }
    return sets;
}

TEST(Triangulation, ListsTheSameWhereverInsertionInOrderStops) {
    // Inserted all in order, each triangle's place in the list is its birth; after a stop it is found from
    // the face that its maker destroyed. Both must give one list.
    for (const std::vector<Point>& points : awkward_sets()) {
        const std::vector<Triangle> in_order = delaunay(points);
        ASSERT_FALSE(in_order.empty());
        const auto count = static_cast<Index>(points.size());
        for (const Index stop : {Index{0}, Index{1}, Index{3}, Index{64}, Index{200}, count / 2, count - 1}) {
            EXPECT_EQ(detail::delaunay(points, stop), in_order) << points.size() << " points, stop " << stop;
        }
    }
}

}  // namespace
}  // namespace qorv::terrain
