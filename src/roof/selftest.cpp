/*
 * Checks the roof code on fixed outlines and prints a PASS or FAIL line for each case. dach_test
 * first asks whether the core is usable, then builds the table of cases and counts those that
 * pass. Each check makes its own outline from the shape helpers, runs one part of the roof code on
 * it and answers with a Verdict, so the cases share no state and could run in another order. What
 * a check throws is caught around that case and becomes its failure text.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "binding/runtime/guard.hpp"
#include "binding/suite/roof_core.hpp"
#include "common/arithmetic.hpp"
#include "common/text.hpp"
#include "roof/command.hpp"
#include "roof/eaves.hpp"
#include "roof/plans.hpp"
#include "roof/skeleton.hpp"

namespace qorv::roof {
namespace {

namespace core = suite::roof_core;

struct Verdict {
    bool passed;
    std::string details;
};

// The name is only a view, so it must point to text that outlives the case. The literals in
// cases() do.
struct Case {
    std::string_view name;
    std::function<Verdict()> check;
};

// Corners run counter-clockwise from the origin. The turn direction matters, because a corner
// counts as reflex when the cross product of its edges is negative.
Points rectangle(double width, double depth) { return {{0, 0}, {width, 0}, {width, depth}, {0, depth}}; }
Points pentagon() { return {{0, 0}, {8, 0}, {10, 5}, {5, 9}, {0, 6}}; }
// One reflex corner, at (4, 4): the edges (-6, 0) and (0, 4) meet there with cross product -24.
Points l_shape() { return {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}}; }
// Two reflex corners, at (6, 3) and (3, 3), where the stem meets the bar.
Points t_shape() { return {{0, 0}, {9, 0}, {9, 3}, {6, 3}, {6, 7}, {3, 7}, {3, 3}, {0, 3}}; }
// Two reflex corners, at (7, 3) and (3, 3), the bottom of the notch.
Points u_shape() { return {{0, 0}, {10, 0}, {10, 8}, {7, 8}, {7, 3}, {3, 3}, {3, 8}, {0, 8}}; }

// Regular, with radius 5 around the origin and its first corner at (5, 0), so its centre is
// equally far from every side.
Points hexagon() {
    Points corners;
    for (int k = 0; k < 6; ++k) corners.push_back(5.0 * direction(radians(60.0 * k)));
    return corners;
}

Outline cleaned(const Points& pts) { return {core::_clean(pts)}; }

// The tolerance is absolute, which suits the small sizes used here, lengths up to 10 and areas up
// to about 85.
bool close_to(double value, double expected) { return std::abs(value - expected) < 1e-6; }

/// For the cases whose details are only a claim and whether it holds.
Verdict claim(std::string_view what, bool holds) { return {holds, fmt::format("{}={}", what, shown(holds))}; }

// Passes when the core's own validator accepts the skeleton and, if a count is given, when the
// number of lines matches it. The 10x6 rectangle has 5: four from the corners to (3, 3) and (7,
// 3), and one between those nodes. In the 6x6 square the four lines meet at (3, 3) and nothing is
// left between them. Without a count, the validator decides alone.
Verdict check_skeleton(const Points& pts, std::optional<std::size_t> segments = {}) {
    const Lines ridges = core::straight_skeleton(pts).ridges;
    const auto validation = core::waliduj_szkielet(pts, ridges);
    return {validation.ok && (!segments || ridges.size() == *segments),
            fmt::format("odcinkow={} wklesłych={} walidacja_ok={} (oczek. ok=True)", ridges.size(),
                        validation.reflex, shown(validation.ok))};
}

// On 10x6 the ridge must run the full 10 at y = 3, half of the depth. The null test and the size
// test stand before ridges[0] because && stops at the first false one, so a refusal or an empty
// plan fails the case without being read.
Verdict check_gable() {
    const Planned planned = _gable(cleaned(rectangle(10, 6)));
    const Plan* plan = std::get_if<Plan>(&planned);
    return claim("kalenica dlugosc=10 w osi", plan && plan->ridges.size() == 1 && plan->eaves.size() == 2 &&
                                                  close_to(length_of(plan->ridges[0]), 10.0) &&
                                                  close_to(_mid(plan->ridges[0]).y, 3.0));
}

Verdict check_gable_refusal() {
    return claim("odmowa na nie-prostokacie", std::holds_alternative<Refusal>(_gable(cleaned(l_shape()))));
}

// Serves both outcomes: the planner's answer must match the expected one, and a plan that was made
// must also be complete.
Verdict check_tent(const Points& pts, bool expected) {
    const Outline outline = cleaned(pts);
    const Planned planned = _namiot(outline);
    const Plan* plan = std::get_if<Plan>(&planned);
    const bool accepted = plan != nullptr;
    // One ridge and one eave for each outline corner, so 6 and 6 for the hexagon. A refusal has no
    // lines to count and passes this part, which leaves the decision to the comparison with
    // expected.
    const bool complete =
        !plan || (plan->ridges.size() == outline.size() && plan->eaves.size() == outline.size());
    return {accepted == expected && complete,
            fmt::format("ok={} (oczek {})", shown(accepted), shown(expected))};
}

// The count is compared as well because all_of is true for an empty list. is_right is a plain
// function pointer, so the lambdas passed here cannot capture anything. A refusal gives false.
bool has_arrows(const Planned& planned, std::size_t count, bool (*is_right)(const Arrow&)) {
    const Plan* plan = std::get_if<Plan>(&planned);
    return plan && plan->arrows.size() == count && std::ranges::all_of(plan->arrows, is_right);
}

// The point (5, -1) lies just outside the side y = 0, so that side is the eaves and each of the
// three arrows must end at a smaller y than it starts.
Verdict check_shed() {
    const auto falls = [](const Arrow& arrow) { return arrow.p_dol.y < arrow.p_gora.y; };
    return claim("strzalki w dol do okapu",
                 has_arrows(_pulpit(cleaned(rectangle(10, 6)), {5, -1}), 3, falls));
}

// All four arrows must end at the drain, which is given here as (3, 3), a point inside the
// rectangle but off its centre (5, 3).
Verdict check_flat() {
    const auto drains = [](const Arrow& arrow) { return coincide(arrow.p_dol, {3, 3}); };
    return claim("strzalki -> wpust(3,3)", has_arrows(_plaski(cleaned(rectangle(10, 6)), {3, 3}), 4, drains));
}

// The skeleton comes from the raw points and the classes from the cleaned outline. The two must
// agree on where the corners are, since a line is classed by the corners its ends coincide with.
Verdict check_classes() {
    const auto classes = [](const Points& pts) {
        return _klasyfikuj(cleaned(pts), core::straight_skeleton(pts).ridges, core::EPS());
    };
    // The four lines that start at the rectangle's convex corners are hips. The one from (3, 3) to
    // (7, 3) touches no corner and is a ridge. The L is needed for the third class, as a valley
    // takes a line that ends at a reflex corner.
    const auto plain = classes(rectangle(10, 6));
    const auto hips = std::ranges::count(plain, Crease::Hip);
    const auto ridges = std::ranges::count(plain, Crease::Ridge);
    const auto valleys = std::ranges::count(plain, Crease::Valley);
    const bool l_has_valley = std::ranges::count(classes(l_shape()), Crease::Valley) > 0;
    return {hips == 4 && ridges >= 1 && valleys == 0 && l_has_valley,
            fmt::format("prostokat nar={}/kal={}/kosz={}, L-ma-kosz={}", hips, ridges, valleys,
                        shown(l_has_valley))};
}

// The plan area is 10 * 6 = 60. The sloped area is worked out here for a 45 degree roof, where the
// factor 1 / cos 45 is the square root of 2: 60 becomes 84.85.
Verdict check_areas() {
    const double pr = _pole_rzutu(cleaned(rectangle(10, 6)));
    const double pp = pr * std::sqrt(2.0);
    return {close_to(pr, 60.0) && close_to(pp, 60.0 * std::sqrt(2.0)) && pp >= pr,
            fmt::format("rzut={:.1f} polaci={:.2f} (>= rzut)", pr, pp)};
}

// An overhang of 1 turns the 6x6 square into 8x8, so the corner (0, 0) moves to (-1, -1) and the
// area grows from 36 to 64.
Verdict check_overhang() {
    const auto widened = _offset_obrys(cleaned(rectangle(6, 6)), 1.0);
    // With no widened outline an empty one stands in, so that the lines below have something to
    // work on. The verdict tests widened itself, so the case fails then.
    const Outline roof = cleaned(widened.value_or(Points{}));
    const double area = _pole_rzutu(roof);
    const bool corner = std::ranges::any_of(roof.points, [](Point p) { return coincide(p, {-1, -1}); });
    // A bowtie: the edge from (0, 0) to (2, 2) and the edge from (2, 0) to (0, 2) cross at (1, 1).
    // The guard must turn it down and still accept a plain square.
    const bool crossed = _polygon_prosty(Points{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    return {widened && area > 36.0 && corner && _polygon_prosty(rectangle(2, 2)) && !crossed,
            fmt::format("ok={} pole={:.1f} rog(-1,-1)={} straznik-bowtie={}", shown(widened.has_value()),
                        area, shown(corner), shown(crossed))};
}

// The order here is the order of the printed lines. Checks with no parameters are listed directly,
// the others are wrapped in a lambda that fixes their arguments.
std::vector<Case> cases() {
    return {
        {"Prostokat 10x6", [] { return check_skeleton(rectangle(10, 6), 5); }},
        {"Kwadrat 6x6", [] { return check_skeleton(rectangle(6, 6), 4); }},
        {"Wypukly 5-kat", [] { return check_skeleton(pentagon()); }},
        {"L-ksztalt", [] { return check_skeleton(l_shape()); }},
        {"T-ksztalt", [] { return check_skeleton(t_shape()); }},
        {"U-ksztalt", [] { return check_skeleton(u_shape()); }},
        {"Dwuspadowy 10x6", check_gable},
        {"Dwuspadowy L (odmowa)", check_gable_refusal},
        {"Namiot kwadrat", [] { return check_tent(rectangle(6, 6), true); }},
        {"Namiot 6-kat reg", [] { return check_tent(hexagon(), true); }},
        {"Namiot prostokat", [] { return check_tent(rectangle(10, 6), false); }},
        {"Pulpit prostokat", check_shed},
        {"Klasyfikacja", check_classes},
        {"Obliczenia", check_areas},
        {"Okap offset", check_overhang},
        {"Plaski", check_flat},
    };
}

/// Prints the case's line; an error fails only that case.
bool passes(const Case& test) {
    Verdict verdict{};
    // verdict is assigned when the check returns. After a throw it is replaced as a whole, so that
    // the line shows the error's type and message.
    if (const auto failure = runtime::attempt([&] { verdict = test.check(); })) {
        verdict = {false, fmt::format("WYJATEK: {}: {}", failure->type_name(), failure->message())};
    }
    // A column of 22 holds the longest name in the table, which has 21 characters.
    _log(fmt::format("  [{}] {} {}", verdict.passed ? "PASS" : "FAIL", align_left(test.name, 22),
                     verdict.details));
    return verdict.passed;
}

}  // namespace

void dach_test() {
    // Without the core the checks could not run, so one message replaces the whole list.
    if (const auto failure = runtime::attempt(core::require)) {
        return _log("[QORV_DACH_TEST] brak rdzenia qorv_dach_core: " + failure->message());
    }
    _log(fmt::format("=== QORV_DACH_TEST v{} (self-test rdzenia) ===", QORV_VER));

    const std::vector<Case> all = cases();
    // The count is also what runs and prints the cases: passes is called once for each.
    const auto passed = std::ranges::count_if(all, passes);
    // The count is signed, so it is compared with ssize rather than size. The go-ahead needs every
    // case, 16 of 16 with the present table.
    _log(fmt::format(">>> Samotest: {}/{} PASS. {}", passed, all.size(),
                     passed == std::ssize(all)
                         ? "Rdzen dziala - mozna testowac na rysunku (QORV_DACH)."
                         : "Cos nie gra w srodowisku - zglos wynik Welgarowi PRZED testem na rysunku."));
}

}  // namespace qorv::roof
