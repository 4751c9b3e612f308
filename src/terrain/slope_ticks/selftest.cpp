/*
 * Checks the tick functions on one slightly arched upper edge above a straight lower one, calling
 * them by name through the module as a script would. `selftest` collects the verdicts in `Checks`
 * and then turns them into counts and a log, failures first and the summary last.
 */
#include "terrain/slope_ticks/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "terrain/checks.hpp"

namespace qorv::slope_ticks {
namespace {

using Stroke = std::pair<Point, Point>;
using Strokes = std::vector<Stroke>;

double length_of(const Stroke& tick) { return distance(tick.first, tick.second); }

/// Of every second tick from `first` on, which must exist.
double mean_length(const Strokes& ticks, std::size_t first) {
    double sum = 0.0, count = 0.0;
    // From 0 this takes ticks 0, 2, 4, the long ones; from 1 the short ones. Past the end it would
    // divide 0 by 0.
    for (std::size_t i = first; i < ticks.size(); i += 2, ++count) sum += length_of(ticks[i]);
    return sum / count;
}

void check_slope(terrain::Checks& test) {
    using std::ranges::all_of;
    const Points gora{{0.0, 10.0}, {5.0, 10.4}, {10.0, 10.6}, {15.0, 10.4}, {20.0, 10.0}};
    const Points dol{{0.0, 4.0}, {20.0, 4.0}};

    // The edge is about 20.04 long: 10 whole steps of 2 give 11 samples and the end a twelfth. The
    // bound of 8 leaves room.
    const auto k = test.run<Strokes>("generuj_kreski", gora, dol, "odstep"_a = 2.0);
    test.chk("liczba kresek (rozstaw 2 na dl ~20)", k.size() >= 8);
    test.chk("wszystkie skonczone", all_of(k, [](const Stroke& t) {
                 return std::isfinite(t.first.x) && std::isfinite(t.second.y);
             }));
    test.chk("kreski ida w dol (od gornego do dolnego)",
             all_of(k, [](const Stroke& t) { return t.first.y > t.second.y; }));
    // The size is tested first, since `mean_length` needs a tick at index 1.
    test.chk("dlugie > krotkie", k.size() >= 2 && mean_length(k, 0) > mean_length(k, 1));

    const auto k2 = test.run<Strokes>("generuj_kreski", gora, dol, "odstep"_a = 2.0, "dlugosc_max"_a = 2.0);
    // The edges are at least 6 apart, so the cap does act on the long ticks; the small excess
    // allows for rounding.
    test.chk("dlugosc_max ogranicza", all_of(k2, [](const Stroke& t) { return length_of(t) <= 2.000001; }));
    test.chk("resample co 1 na dl ~20", test.run<Points>("resample_luk", gora, 1.0).size() >= 20);
}

}  // namespace

std::tuple<int, int, Log> selftest(const runtime::Module& module) {
    terrain::Checks test(module);
    check_slope(test);

    Log log;
    for (const auto& check : test.checks()) {
        if (!check.passed) log.push_back("FAIL: " + check.name);
    }
    log.push_back(fmt::format("SKARPA selftest: {} OK / {} FAIL", test.passed(), test.failed()));
    return {test.passed(), test.failed(), log};
}

}  // namespace qorv::slope_ticks
