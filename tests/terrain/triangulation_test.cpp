#include "terrain/model/triangulation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "terrain/model/delaunay.hpp"
#include "terrain/model/predicates.hpp"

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
    // A grid read along its rows, up to 1 mm off, with one of two stations measured again after each point.
    std::vector<Point> stations;
    std::uniform_real_distribution<double> moved(-0.001, 0.001);
    for (int j = 0; j < 30; ++j) {
        for (int i = 0; i < 30; ++i) {
            stations.push_back({7.4e6 + i + moved(random), 5.5e6 + j + moved(random)});
            stations.push_back(random() % 2 == 0 ? Point{7.4e6 + 11, 5.5e6 + 17}
                                                 : Point{7.4e6 + 23, 5.5e6 + 5});
        }
    }
    for (auto* set : {&rows, &columns, &shuffled, &lattice, &circle, &runs, &survey, &stations})
        sets.push_back(*set);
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

/// The list as insertion of every point in its order gives it, whatever it costs: each point is found by a
/// walk from the latest face, every face whose circle holds it, inside or on the line, is destroyed, and the
/// rim is joined to it. The destroyed faces go by age, and the sides of each in turn from a in (a, b, maker),
/// where a < b.
std::vector<Triangle> inserted_in_order(const std::vector<Point>& points) {
    struct Face {
        std::array<Index, 3> corners;
        std::array<Index, 3> across;  ///< the face beyond each side, from corners[k] to corners[k + 1]
        bool alive = true;
    };
    constexpr Index none = ~Index{0};
    const auto count = static_cast<Index>(points.size());
    std::vector<Point> at = points;
    // The enclosing corners, as far out as the triangulation places them.
    const Box box = *bounds(points);
    const auto or_one = [](double extent) { return extent == 0 ? 1.0 : extent; };
    for (double size = std::max(or_one(box.width()), or_one(box.height()));; size *= 2) {
        const Point mid = box.centre();
        const Point left{mid.x - 20 * size, mid.y - size}, right{mid.x + 20 * size, mid.y - size};
        if (left.y < box.min.y && left.x < box.min.x && right.x > box.max.x) {
            at.insert(at.end(), {left, {mid.x, mid.y + 20 * size}, right});
            break;
        }
    }
    std::vector<Face> faces{{{count, count + 1, count + 2}, {none, none, none}}};
    const auto holds = [&](const Face& face, Point p) {
        const auto [a, b, c] = face.corners;
        return orientation(at[a], at[b], at[c]) > 0 ? in_circle(at[a], at[b], at[c], p) >= 0
                                                    : in_circle(at[a], at[c], at[b], p) >= 0;
    };
    std::vector<char> in_cavity;
    std::vector<Index> cavity, open(at.size(), none);
    Index latest = 0;
    for (Index point = 0; point < count; ++point) {
        const Point p = at[point];
        for (bool moved = true; moved;) {
            moved = false;
            const Face& face = faces[latest];
            const int turn = orientation(at[face.corners[0]], at[face.corners[1]], at[face.corners[2]]);
            for (std::size_t side = 0; side < 3 && !moved; ++side) {
                if (orientation(at[face.corners[side]], at[face.corners[(side + 1) % 3]], p) * turn < 0) {
                    latest = face.across[side];
                    moved = true;
                }
            }
        }
        in_cavity.resize(faces.size(), false);
        cavity = {latest};
        in_cavity[latest] = true;
        for (std::size_t k = 0; k < cavity.size(); ++k) {
            for (const Index next : faces[cavity[k]].across) {
                if (next != none && !in_cavity[next] && holds(faces[next], p)) {
                    in_cavity[next] = true;
                    cavity.push_back(next);
                }
            }
        }
        std::ranges::sort(cavity);  // faces are numbered by age
        for (const Index old : cavity) {
            faces[old].alive = false;
            for (std::size_t side = 0; side < 3; ++side) {
                const Index outside = faces[old].across[side];
                if (outside != none && in_cavity[outside]) continue;
                const Index a = faces[old].corners[side], b = faces[old].corners[(side + 1) % 3];
                const auto made = static_cast<Index>(faces.size());
                faces.push_back({{std::min(a, b), std::max(a, b), point}, {outside, none, none}});
                if (outside != none) *std::ranges::find(faces[outside].across, old) = made;
                // The sides to the point, (b, point) and (point, a) when a < b, meet the new faces beside.
                for (const auto& [corner, side_to] :
                     {std::pair{std::max(a, b), 1}, std::pair{std::min(a, b), 2}}) {
                    if (open[corner] == none) {
                        open[corner] = made;
                    } else {
                        Face& beside = faces[open[corner]];
                        faces[made].across[side_to] = open[corner];
                        beside.across[beside.corners[0] == corner ? 2 : 1] = made;
                        open[corner] = none;
                    }
                }
                latest = made;
            }
        }
        for (const Index old : cavity) in_cavity[old] = false;
    }
    std::vector<Triangle> triangles;
    for (const Face& face : faces) {
        if (face.alive && face.corners[2] < count && face.corners[1] < count)
            triangles.push_back(face.corners);
    }
    return triangles;
}

TEST(Triangulation, ListsTheSameWhereverInsertionInOrderStops) {
    // Inserted all in order, each triangle's place in the list is its birth; after a stop it is found from
    // the face that its maker destroyed. Both must give one list.
    for (const std::vector<Point>& points : awkward_sets()) {
        const std::vector<Triangle> in_order = delaunay(points);
        ASSERT_FALSE(in_order.empty());
        EXPECT_EQ(inserted_in_order(points), in_order) << points.size() << " points";
        const auto count = static_cast<Index>(points.size());
        for (const Index stop : {Index{0}, Index{1}, Index{3}, Index{64}, Index{200}, count / 2, count - 1}) {
            EXPECT_EQ(detail::delaunay(points, stop), in_order) << points.size() << " points, stop " << stop;
        }
    }
}

enum class Scan { rows, columns, serpentine };

/// A grid of 1 m at national-grid offsets, each coordinate moved by up to `noise`, read along its rows, its
/// columns, or its rows in turn each way: `side` lines of as many points, or of `length` where that is given.
std::vector<Point> noisy_grid(int side, double noise, Scan scan, unsigned seed, int length = 0) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> moved(-noise, noise);
    const int steps = length > 0 ? length : side;
    std::vector<Point> points;
    for (int line = 0; line < side; ++line) {
        for (int step = 0; step < steps; ++step) {
            const int along = scan == Scan::serpentine && line % 2 == 1 ? steps - 1 - step : step;
            const auto [i, j] = scan == Scan::columns ? std::pair{line, along} : std::pair{along, line};
            points.push_back({7.4e6 + i + moved(random), 5.5e6 + j + moved(random)});
        }
    }
    return points;
}

/// The points with some of them, about one in nine, written as 0 0, as some exports write the missing ones.
std::vector<Point> with_zeros(std::vector<Point> points) {
    for (std::size_t k = 3; k < points.size(); k += 7 + k % 5) points[k] = {0, 0};
    return points;
}

/// The points turned about the first by `degrees`, as a survey whose rows run at an angle to the axes.
std::vector<Point> turned(std::vector<Point> points, double degrees) {
    const double angle = degrees * std::numbers::pi / 180.0, cos = std::cos(angle), sin = std::sin(angle);
    const Point about = points.front();
    for (Point& p : points) {
        const Point from = p - about;
        p = about + Point{cos * from.x - sin * from.y, sin * from.x + cos * from.y};
    }
    return points;
}

/// Cross-sections of a road on a curve: 25 points across at 0.5 m, a section every 10 m, up to 5 mm off.
std::vector<Point> road_sections(int sections) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> moved(-0.005, 0.005);
    const double radius = 1000;
    std::vector<Point> points;
    for (int section = 0; section < sections; ++section) {
        const double angle = 10.0 * section / radius;
        for (int k = -12; k <= 12; ++k) {
            const double r = radius + 0.5 * k;
            points.push_back(
                {6.5e5 + r * std::cos(angle) + moved(random), 2.4e5 + r * std::sin(angle) + moved(random)});
        }
    }
    return points;
}

/// The first `count` points of cross-sections of a road that winds to either side, `across` points across
/// (51 unless given) `spacing` apart, a section every `every` metres, up to 5 mm off.
std::vector<Point> winding_road(std::size_t count, int across = 51, double spacing = 0.5, double every = 5) {
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> moved(-0.005, 0.005);
    std::vector<Point> points;
    Point axis{6.5e5, 2.4e5};
    for (int section = 0; points.size() < count; ++section) {
        const double heading = 0.6 * std::sin(every * section / 2000);
        for (int k = -across / 2; k <= across / 2 && points.size() < count; ++k) {
            points.push_back({axis.x - spacing * k * std::sin(heading) + moved(random),
                              axis.y + spacing * k * std::cos(heading) + moved(random)});
        }
        axis = axis + Point{every * std::cos(heading), every * std::sin(heading)};
    }
    return points;
}

/// Two profiles of `length` points `step` apart along them and `apart` across, which share their northings
/// exactly, each easting off by up to 1 mm.
std::vector<Point> profiles_sharing_northings(int length, double step, double apart, unsigned seed) {
    std::vector<Point> profiles;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(-0.001, 0.001);
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < length; ++k)
            profiles.push_back({7.4e6 + step * k + along(random), 5.5e6 + apart * row});
    }
    return profiles;
}

/// The point with each coordinate the nearest multiple of `unit`, as a survey writes them to the millimetre.
Point written_to(Point point, double unit) {
    return {std::round(point.x / unit) * unit, std::round(point.y / unit) * unit};
}

/// Of `count` points over a site of about a point a square metre, `width` metres wide or else square,
/// `on_lines` first along winding lines across it, a point every `spacing` metres, then the rest scattered;
/// the last `lines_after` of those are along lines again. Where `rounding` is given, each coordinate is
/// written to it.
std::vector<Point> breaklines_then_scattered(std::size_t count, std::size_t on_lines, double spacing,
                                             std::size_t lines_after = 0, double width = 0.0,
                                             double rounding = 0.0) {
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double side = width > 0.0 ? width : std::sqrt(static_cast<double>(count));
    const double height = static_cast<double>(count) / side;
    std::vector<Point> points;
    const auto add_lines = [&](std::size_t total) {
        const auto along = static_cast<std::size_t>(std::ceil(side / spacing));
        const std::size_t lines = std::max<std::size_t>(1, total / along);
        for (std::size_t line = 0; line < lines; ++line) {
            const double y = height * (static_cast<double>(line) + 0.5) / static_cast<double>(lines);
            const double wave = 0.5 + 1.5 * unit(random), length = 20 + 40 * unit(random);
            const double phase = 2 * std::numbers::pi * unit(random);
            for (std::size_t k = 0; k < along; ++k) {
                const double x = spacing * static_cast<double>(k);
                points.push_back({7.4e6 + x, 5.5e6 + y + wave * std::sin(x / length + phase)});
            }
        }
    };
    add_lines(on_lines);
    while (points.size() < count - lines_after)
        points.push_back({7.4e6 + side * unit(random), 5.5e6 + height * unit(random)});
    if (lines_after > 0) add_lines(lines_after);
    if (rounding > 0.0)
        std::ranges::transform(points, points.begin(), [&](Point p) { return written_to(p, rounding); });
    return points;
}

struct NamedSet {
    std::string name;
    std::vector<Point> points;
};

/// Surveys past the size from which the build may leave the input order.
std::vector<NamedSet> survey_sets() {
    std::vector<NamedSet> sets{
        {"1 mm of noise, rows", noisy_grid(72, 0.001, Scan::rows, 1)},
        {"1 mm of noise, columns", noisy_grid(68, 0.001, Scan::columns, 2)},
        {"1 mm of noise, serpentine", noisy_grid(68, 0.001, Scan::serpentine, 3)},
        {"1 cm of noise, rows", noisy_grid(72, 0.01, Scan::rows, 4)},
        {"road cross-sections", road_sections(340)},
        {"1 mm of noise, rows at 30 degrees", turned(noisy_grid(72, 0.001, Scan::rows, 8), 30)},
        {"1 cm of noise, columns at 5 degrees", turned(noisy_grid(68, 0.01, Scan::columns, 9), 5)},
        // Each point of a line remakes its fan back along the line as far as the line's noise lets it see,
        // and the last line's along the hull: the runs below its faces go back further than a first walk.
        {"0.1 mm of noise, scan lines of 2,000", noisy_grid(4, 0.0001, Scan::rows, 11, 2000)},
        // The same at an angle: the tree's frame is turned, and the circles through a side and a point far
        // along the line, which hug the line, are found from the points' own places.
        {"0.1 mm of noise, scan lines of 2,000 at 30 degrees",
         turned(noisy_grid(4, 0.0001, Scan::rows, 12, 2000), 30)},
    };
    // Rows at an angle with points a tenth of a micrometre along the row from others, nearer than any box's
    // margin. Each of these three sets is built with the tree's frame turned.
    std::vector<Point> near_copies = turned(noisy_grid(70, 0.001, Scan::rows, 10), 30);
    for (std::size_t k = 5; k < near_copies.size(); k += 10)
        near_copies[k] = near_copies[k - 1] + Point{0.866e-7, 0.5e-7};
    sets.push_back({"rows at 30 degrees, points 0.1 um from others", std::move(near_copies)});
    // A grid with a copy of one of its points after each of its own, and one of few values.
    std::vector<Point> copies;
    for (const Point p : noisy_grid(50, 0.0, Scan::rows, 0))
        copies.insert(copies.end(), {p, {7.4e6 + 25, 5.5e6 + 25}});
    std::vector<Point> two_values;
    std::mt19937_64 random(6);
    for (int k = 0; k < 5000; ++k) two_values.push_back({random() % 2 * 0.5, random() % 2 * 0.25});
    sets.push_back({"a grid point copied between all others", std::move(copies)});
    // Far off, 0 0 sets the enclosing corners further off still.
    for (const double noise : {0.0, 0.001}) {
        sets.push_back({"missing points written as 0 0, noise " + std::to_string(noise),
                        with_zeros(noisy_grid(70, noise, Scan::rows, 5))});
    }
    // Rows whose points share their northing exactly, as profiles at exact stations, and then three points
    // written as 0 0: the first of those is a neighbour of a whole row, and the sides of its fan lie on it.
    std::vector<Point> profiles;
    std::uniform_real_distribution<double> along(-0.001, 0.001);
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 1400; ++k)
            profiles.push_back({7.4e6 + 0.1 * k + along(random), 5.5e6 + 10.0 * row});
    }
    profiles.insert(profiles.end(), 3, Point{0, 0});
    sets.push_back({"profiles sharing their northings, then 0 0", std::move(profiles)});
    // Profiles a metre apart with a point every metre, missing points written as 0 0: each copy remakes the
    // far point's fan along the first profile, whose faces' runs back along the copies begin at many of them.
    std::vector<Point> metre_profiles;
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 1500; ++k) metre_profiles.push_back({7.4e6 + k + along(random), 5.5e6 + row});
    }
    sets.push_back(
        {"profiles a metre apart, missing points written as 0 0", with_zeros(std::move(metre_profiles))});
    sets.push_back({"two values in each coordinate", std::move(two_values)});
    sets.push_back({"one point", std::vector<Point>(5000, Point{0, 0})});
    return sets;
}

TEST(Triangulation, SurveysListTheSameAsInsertionAllInOrder) {
    // Left to itself, the build goes on by rounds once the faces destroyed show that the order is slow, which
    // it judges from 4096 points on; stopped at 4000, it leaves the order before it judges. The public call
    // may also find, by trying them, that the rounds would be slower, and keep to the order; at these sizes
    // the trial takes all the points, and where the rounds are quick its list is the one given.
    for (const auto& [name, points] : survey_sets()) {
        const std::vector<Triangle> in_order = inserted_in_order(points);
        EXPECT_EQ(delaunay(points), in_order) << name;
        const auto count = static_cast<Index>(points.size());
        for (const Index stop : {Index{4000}, count}) {
            EXPECT_EQ(detail::delaunay(points, stop), in_order)
                << name << ", " << count << " points, stop " << stop;
        }
    }
}

TEST(Triangulation, ListingGivesUpWhereTheOrderIsQuicker) {
    // Along a road the parents' circles reach over the sections ahead, and their searches cost more than
    // insertion in order would; along a grid's rows they do not.
    using detail::Triangulation;
    const std::vector<Point> road = road_sections(340), rows = noisy_grid(72, 0.001, Scan::rows, 1);
    EXPECT_FALSE(Triangulation(road, 4000, Triangulation::Order::kept).triangles_if_quick(0));
    EXPECT_TRUE(Triangulation(rows, 4000, Triangulation::Order::kept).triangles_if_quick(0));
}

TEST(Triangulation, ListingOrdersTheFansFirst) {
    // The last section of a winding road makes a fan of 184 faces across the gap between the road and its
    // hull, each of which goes back through the fans that the sections before made across it. The listing
    // orders it before the other groups, and gives up on it alone, within its steps a face however many the
    // budget allows; given more, it lists the same as insertion all in order. The far point of a file whose
    // missing points were written as 0 0 makes a fan along two sides of the grid, which the listing orders
    // within its steps.
    using detail::Triangulation;
    const std::vector<Point> road = winding_road(48'000);
    EXPECT_FALSE(Triangulation(road, 4000, Triangulation::Order::kept).triangles_if_quick());
    EXPECT_FALSE(Triangulation(road, 4000, Triangulation::Order::kept).triangles_if_quick(1 << 22));
    const auto listed =
        Triangulation(road, 4000, Triangulation::Order::kept).triangles_if_quick(1 << 22, 1 << 22);
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, inserted_in_order(road));
    const std::vector<Point> zeros = with_zeros(noisy_grid(150, 0.0, Scan::rows, 7));
    const auto zeros_listed = Triangulation(zeros, 4000, Triangulation::Order::kept).triangles_if_quick();
    ASSERT_TRUE(zeros_listed);
    EXPECT_EQ(*zeros_listed, inserted_in_order(zeros));
}

TEST(Triangulation, TrialOfTheRoundsWeighsThemAgainstTheOrder) {
    // On the first points of a wide road the rounds' listing takes fewer steps a point than it will on the
    // later ones, where the order destroys hardly more faces a point than at first: weighed against those
    // faces, its trial keeps the order. So it does on a narrow road, 13 across at 1 m, a section every 20 m,
    // whose faces across the gap to its hull, made again by every section, the trial weighs though their
    // circles reach past its points; and on sections of 201 points at 0.2 m, whose trial on the first 4,096
    // points takes nearly as many steps as the order is worth, where the listing of all takes a third more a
    // point. Along a grid's rows the rounds are the quicker, and taken; so they are along scan lines with
    // hardly any noise, whose second line begins to destroy far more faces a point than the first, and is
    // judged by its own.
    using detail::Triangulation;
    const std::vector<Point> wide = winding_road(20'000), narrow = winding_road(20'000, 13, 1.0, 20),
                             wider = winding_road(20'000, 201, 0.2, 10),
                             rows = noisy_grid(150, 0.001, Scan::rows, 1),
                             lines = noisy_grid(6, 0.00001, Scan::rows, 2, 5000);
    for (const auto* points : {&wide, &narrow, &wider, &rows, &lines}) {
        const auto count = static_cast<Index>(points->size());
        const Index in_order = Triangulation(*points, count).points_in_order();
        const bool order_quicker = points == &wide || points == &narrow || points == &wider;
        EXPECT_EQ(in_order == count, order_quicker) << count << " points, " << in_order << " in order";
    }
    EXPECT_EQ(delaunay(lines), inserted_in_order(lines));
}

TEST(Triangulation, WatchesTheOrderThatATrialOrAListingLeftItTo) {
    // Two profiles of 5,000 points 1 m apart that share their northings, one point in nine written as 0 0:
    // along the first each point destroys a few faces, and a trial there keeps the order, but each point of
    // the second sees the whole first ahead of it and remakes its fan. Watched, the order leaves off there,
    // and so does an order begun again after a listing that was allowed 256 steps a point.
    using detail::Triangulation;
    const std::vector<Point> profiles = with_zeros(profiles_sharing_northings(5000, 1.0, 1.0, 13));
    const auto count = static_cast<Index>(profiles.size());
    const std::vector<Triangle> in_order = inserted_in_order(profiles);
    EXPECT_LT(Triangulation(profiles, count).points_in_order(), count);
    EXPECT_EQ(delaunay(profiles), in_order);
    Triangulation watched(profiles, count, Triangulation::Order::watched, 256);
    EXPECT_LT(watched.points_in_order(), count);
    EXPECT_EQ(std::move(watched).triangles(), in_order);
}

TEST(Triangulation, StopsTheOrderWhereABurstBegins) {
    // Two profiles of 4,000 points that share their northings: along the first each point destroys a few
    // faces, and each of the second remakes its fan along the whole first, a thousand faces and more. The
    // order stops within a few points of where the second begins, in the middle of a batch, where the faces
    // destroyed by all the points so far would have shown it slow a batch later.
    using detail::Triangulation;
    const std::vector<Point> profiles = profiles_sharing_northings(4000, 0.1, 10.0, 14);
    const auto count = static_cast<Index>(profiles.size());
    const Index in_order = Triangulation(profiles, count).points_in_order();
    EXPECT_GT(in_order, 4000);
    EXPECT_LE(in_order, 4000 + 32);
    EXPECT_EQ(delaunay(profiles), inserted_in_order(profiles));
}

TEST(Triangulation, JudgesTheOrderAgainWhereItsFirstTrialWasEarly) {
    // Rows of a thousand points 1 cm off, with one in ten written as 0 0: the first thousand points show the
    // order slow, but their trial, on a few rows, keeps it; judged again from 4,096 points, the rounds win.
    using detail::Triangulation;
    std::vector<Point> zeros = noisy_grid(30, 0.01, Scan::rows, 11, 1000);
    std::mt19937_64 random(12);
    for (Point& p : zeros) {
        if (random() % 10 == 0) p = {0, 0};
    }
    const auto count = static_cast<Index>(zeros.size());
    const Index in_order = Triangulation(zeros, count).points_in_order();
    EXPECT_GE(in_order, 4096);
    EXPECT_LT(in_order, count);
    EXPECT_EQ(delaunay(zeros), inserted_in_order(zeros));
}

TEST(Triangulation, ListsTheSameAfterATrialOnTheFirstPoints) {
    // Where four times the points that went in in order are fewer than a third of them, a trial of the
    // rounds takes those first ones alone; the build of all goes on from its mesh, and the listing from the
    // parents and runs that it found. The trial leaves out the points of its edge, a quarter of them along
    // lines of 5,000 points, which the listing of all then orders itself.
    using detail::Triangulation;
    for (const auto& points :
         {noisy_grid(230, 0.001, Scan::rows, 1), with_zeros(noisy_grid(230, 0.001, Scan::rows, 7)),
          noisy_grid(14, 0.001, Scan::rows, 3, 5000)}) {
        const auto count = static_cast<Index>(points.size());
        ASSERT_LT(3 * 4 * Triangulation(points, count).points_in_order(), count);
        EXPECT_EQ(delaunay(points), inserted_in_order(points)) << count << " points";
    }
}

TEST(Triangulation, TakesTheLinesInRoundsWhereScatteredPointsFollow) {
    // Half the points on breaklines at 0.3 m, then scattered ones: in order, each point of a line remakes a
    // fan back along the line before. The lines go in by rounds, their mesh with the births that the order
    // would have given its faces, and the scattered points go on in order. After the scattered points, more
    // lines go in in order too, and so do three missing points written as 0 0 at the end, which lie far off
    // the site. Where the points follow lines to the end, none of them go in so.
    using detail::Triangulation;
    const std::vector<Point> plain = breaklines_then_scattered(24'000, 12'000, 0.3);
    std::vector<Point> zeros_at_end = plain;
    zeros_at_end.insert(zeros_at_end.end(), 3, Point{0.0, 0.0});
    for (const auto& points : {plain, breaklines_then_scattered(24'000, 12'000, 0.3, 2'000), zeros_at_end}) {
        const auto count = static_cast<Index>(points.size());
        const Triangulation build(points, count);
        EXPECT_GE(build.lines_in_rounds(), 11'500);
        EXPECT_LE(build.lines_in_rounds(), 12'000);
        EXPECT_EQ(build.points_in_order(), count);
        EXPECT_EQ(delaunay(points), inserted_in_order(points)) << count << " points";
    }
    struct LinesThenApart {
        const char* what;
        std::vector<Point> points;
        Index lines;
        Index from_at_least, from_at_most;
    };
    const std::vector<LinesThenApart> exactly = {
        // The points judged first lie along the first line, whose own points destroy few faces, and the
        // lines are judged again where the order stops, a few points into the second, whose points each
        // remake a fan across the first.
        {"three lines of 5,715 points at 0.07 m, 22 m apart",
         breaklines_then_scattered(26'000, 17'200, 0.07, 0, 400.0), 17'145, 5'715, 5'715 + 64},
        // Each of the scattered points is a neighbour of some tens along the lines: those few go in order
        // too.
        {"ten lines at 0.1 m, 10.7 m apart, then 770 scattered",
         breaklines_then_scattered(11'500, 11'400, 0.1), 10'730, 1'073, 1'073 + 64},
    };
    for (const auto& [what, points, lines, from_at_least, from_at_most] : exactly) {
        const Triangulation build(points, static_cast<Index>(points.size()));
        EXPECT_EQ(build.lines_in_rounds(), lines) << what;
        EXPECT_GE(build.lines_from(), from_at_least) << what;
        EXPECT_LE(build.lines_from(), from_at_most) << what;
        EXPECT_EQ(build.points_in_order(), points.size()) << what;
        EXPECT_EQ(delaunay(points), inserted_in_order(points)) << what;
    }
    // At 0.5 m, 2 m apart, the lines keep their order, and the 600 points after them weigh too little to keep
    // it for all: the rounds are tried as along lines to the end, and win.
    const std::vector<Point> half_metre = breaklines_then_scattered(20'000, 19'400, 0.5);
    const Triangulation as_lines(half_metre, static_cast<Index>(half_metre.size()));
    EXPECT_EQ(as_lines.lines_in_rounds(), 0);
    EXPECT_LT(as_lines.points_in_order(), half_metre.size());
    EXPECT_EQ(delaunay(half_metre), inserted_in_order(half_metre));
    const std::vector<Point> lines = breaklines_then_scattered(24'000, 24'000, 0.3);
    EXPECT_EQ(Triangulation(lines, static_cast<Index>(lines.size())).lines_in_rounds(), 0);
    // Along lines at 1 m the order destroys fewer faces a point, and all the points keep it.
    const std::vector<Point> wide = breaklines_then_scattered(60'000, 54'000, 1.0);
    const Triangulation kept(wide, static_cast<Index>(wide.size()));
    EXPECT_EQ(kept.lines_in_rounds(), 0);
    EXPECT_EQ(kept.points_in_order(), wide.size());
}

TEST(Triangulation, ComparesTwoFacesOfOneMakerByTheRunBelowOne) {
    // Along lines written to the millimetre, the line below a point's fan has thin faces of three of its
    // points on top, each of whose two sides the fan first reached at one point. Two faces of one maker
    // across two sides of such a face compare by the run below one of them, and by a walk of the other's
    // side down to where that run begins; where that walk stops sooner, the other's run began later. With
    // lines at 0.05 m, 22 m apart, the walk gets there 1,651 times and stops sooner 59 times.
    const std::vector<Point> points = breaklines_then_scattered(20'000, 19'000, 0.05, 0, 150.0, 0.001);
    EXPECT_EQ(delaunay(points), inserted_in_order(points));
}

TEST(Triangulation, TakesTwoFacesDownTogetherWhereOneGoesAMakerAtATime) {
    // Along lines at 0.03 m with no rounding, the newest point sees back across each bend away from the
    // lines before to sides of its own line, whose faces before it go down through the thin faces of three
    // of the line's points, a maker at a time, while the runs of its other faces go back along the line
    // below. Such pairs are taken down together: past the end of the descent, to where the run ends first,
    // or to where the two meet, on the line's own thin faces.
    const std::vector<Point> points = breaklines_then_scattered(20'000, 19'000, 0.03, 0, 150.0);
    EXPECT_EQ(delaunay(points), inserted_in_order(points));
}

TEST(Triangulation, SearchesFromTheNeighboursOfASidesEndsWhereTheMakersLieShortOfIt) {
    // Between lines of close points written to the millimetre, most points of one are set back by the
    // rounding and join none of the other line: the apex of a side from such a point across to the other line
    // is a neighbour of the side's end there. Where a line begins, its first point in a round sees hundreds
    // of the line below and offers none of its neighbours, and a search from the ends' neighbours alone, with
    // no younger neighbour of the maker to flood from, gives a point that is not the apex.
    for (const double spacing : {0.05, 0.07}) {
        const std::vector<Point> points = breaklines_then_scattered(20'000, 19'000, spacing, 0, 100.0, 0.001);
        EXPECT_EQ(delaunay(points), inserted_in_order(points)) << spacing;
    }
}

TEST(Triangulation, OrdersTheLinesFacesItLeftOutWhereTheirOrderIsAskedFor) {
    // Half the points on breaklines at 0.1 m, then the rest: the faces of a line's point that the rest are
    // sure to destroy apart are left out of its order, and ordered where a point destroys two of them at
    // once, or where two of them stand at the end. The points after the lines lie scattered over the site,
    // or all of them in one corner, which leaves most of the faces standing; a build that leaves out every
    // face it can orders many on the rims of the first and at the end of the second. Written to the
    // millimetre, as a survey writes them, the lines' points lie off their smooth curves by their rounding,
    // and the thin faces of three of a line's points stand on either side of it.
    using detail::Triangulation;
    const std::vector<Point> scattered = breaklines_then_scattered(20'000, 10'000, 0.1, 0, 0.0, 0.001);
    const auto lines = static_cast<std::size_t>(Triangulation(scattered, 20'000).lines_in_rounds());
    ASSERT_GT(lines, 9'000);
    std::vector<Point> in_a_corner = scattered;
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::size_t i = lines; i < in_a_corner.size(); ++i)
        in_a_corner[i] = written_to({7.4e6 + 20.0 * unit(random), 5.5e6 + 40.0 * unit(random)}, 0.001);
    // Over the site the points destroy the lines' faces one and all, and in the corner most stand.
    const auto settled = [](const Triangulation& build, bool in_corner) {
        return in_corner ? build.settled_standing() : build.settled_on_rims();
    };
    for (const bool in_corner : {false, true}) {
        const std::vector<Point>& points = in_corner ? in_a_corner : scattered;
        const auto count = static_cast<Index>(points.size());
        const std::vector<Triangle> in_order = inserted_in_order(points);
        Triangulation foreseen(points, count);
        EXPECT_EQ(foreseen.lines_in_rounds(), lines);
        // Gathered in the corner, the points to come foretell nothing of the faces elsewhere, which stand.
        if (in_corner) {
            EXPECT_EQ(foreseen.settled_standing(), 0);
        }
        EXPECT_EQ(std::move(foreseen).triangles(), in_order) << in_corner;
        Triangulation all(points, count, Triangulation::Order::judged, 0, Triangulation::Leaving::all_it_can);
        EXPECT_GT(settled(all, in_corner), 0) << in_corner;
        EXPECT_EQ(std::move(all).triangles(), in_order) << in_corner;
    }
}

}  // namespace
}  // namespace qorv::terrain
