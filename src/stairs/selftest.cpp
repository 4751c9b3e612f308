/*
 * Runs fixed stair and ramp cases through the norms, the compliance table and the flight type
 * parser, and compares the outcome with known answers. One SelfTest travels through all the groups
 * and gathers a named pass or fail from each chk call; the groups share nothing else that changes,
 * so their order matters only for the order of the failures printed. A failed check does not stop
 * the run, but an exception does, since nothing here catches it. At the end the tally is printed,
 * then the names of the failed checks, and the two counts are returned.
 */
#include "binding/runtime/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "binding/host/console.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"
#include "stairs/command.hpp"
#include "stairs/compliance.hpp"
#include "stairs/plan.hpp"

namespace qorv::stairs {
namespace {

using runtime::SelfTest;
using suite::StairNorms;

// Keys under which the norms look up a building category. The cases below rely on their different
// limits, such as a highest riser of 19 for house and 17.5 for flats.
constexpr std::string_view house = "jednorodzinny";
constexpr std::string_view flats = "wielorodzinny";

// A warning is no violation: the 30-step flight in test_flight_lengths has a warning row and is
// still expected to comply.
bool complies(const Checks& checks) { return count_violations(checks) == 0; }

// A missing label throws instead of recording a failed check, so renaming a row in the evaluator
// ends the whole run here. The row is returned by value, which lets callers pass a temporary list
// of checks.
CheckRow row_labelled(const Checks& checks, std::string_view label) {
    const auto found = std::ranges::find(checks, label, &CheckRow::label);
    if (found == checks.end()) throw KeyError(std::string(label));
    return *found;
}

bool has_marker(const ComplianceTable& table, Marker marker) {
    return std::ranges::count(table.markers, marker) > 0;
}

// Amber counts as well as red, so the negated form demands a table with neither violations nor
// warnings.
bool is_coloured(const ComplianceTable& table) {
    return has_marker(table, Marker::Red) || has_marker(table, Marker::Amber);
}

/// A flight of a house with 18 by 27 cm steps, and one of flats with 17 by 28.
Checks house_flight(const StairNorms& norms, int steps, bool outdoors = false) {
    // The stride 2h+s is 2 * 18 + 27 = 63 here and 2 * 17 + 28 = 62 for flats. Both step sizes
    // comply by themselves, so a case built on them is decided by what it varies: the step count,
    // the railing or the outdoor rules.
    return norms._ocena_normy(house,
                              {.h = 18.0, .s = 27.0, .szer = 90.0, .n_bieg = steps, .zewnetrzne = outdoors});
}

// Without a railing argument the height stays unset, which the evaluator reports as information
// and not as a violation.
Checks flats_flight(const StairNorms& norms, int steps, std::optional<double> railing = {}) {
    return norms._ocena_normy(flats,
                              {.h = 17.0, .s = 28.0, .szer = 120.0, .n_bieg = steps, .balust_akt = railing});
}

void test_categories(SelfTest& test, const StairNorms& norms) {
    constexpr std::pair<std::string_view, double> limits[] = {
        {house, 19.0}, {flats, 17.5}, {"zdrowie", 15.0}, {"techniczny", 20.0}};
    for (const auto& [key, h_max] : limits) {
        test.chk(fmt::format("wt {} h_max={:g}", key, h_max),
                 std::abs(norms._wt(key).max_riser - h_max) < 1e-9);
    }
    // Depends on the order of the labels: a category inserted before the fourth one shifts the
    // index and breaks this check.
    test.chk("label->klucz", norms._label_na_klucz(norms.category_labels().at(3)) == "zdrowie");
}

void test_automatic_steps(SelfTest& test, const StairNorms& norms) {
    // Tests the stride 2h+s against the norms' own band, widened by 0.5 at both ends. The band is
    // fetched once, when the lambda is made.
    const auto in_band = [band = norms.blondel_band()](const suite::StepProposal& steps) {
        const double stride = 2 * steps.h + steps.s;
        return band.first - 0.5 <= stride && stride <= band.second + 0.5;
    };
    const auto steep = norms._auto_stopnie(300.0, 19.0);
    // The small excess over 19 absorbs floating-point rounding in the division of the height.
    test.chk("auto 300/19 h<=19", steep.h <= 19.000001);
    test.chk("auto 300/19 Blondel", in_band(steep));
    // 300 / 19 is about 15.8, so 16 is the smallest count that fits; 15 risers would be 20 each.
    test.chk("auto 300/19 n>=16", steep.n >= 16);
    const auto gentle = norms._auto_stopnie(300.0, 17.5);
    test.chk("auto 300/17.5 h<=17.5", gentle.h <= 17.500001);
    test.chk("auto 300/17.5 Blondel", in_band(gentle));
    // 300 / 17.5 is about 17.1, so the lower limit needs at least 18 risers where 19 needed 16.
    test.chk("auto n rosnie przy nizszym h_max", gentle.n >= steep.n);
}

void test_step_sizes(SelfTest& test, const StairNorms& norms) {
    // The riser sits exactly on the house limit of 19, which shows that the limit itself is still
    // allowed.
    const Checks good =
        norms._ocena_normy(house, {.h = 19.0, .s = 25.0, .szer = 90.0, .spocznik = 90.0, .n_bieg = 12});
    test.chk("jednorodzinny 19/25/90 zero bledow", complies(good));
    // The same 19 by 25 step is now judged as flats, where 19 exceeds 17.5. The result also feeds
    // the table checks below, which need at least one row that fails.
    const Checks steep = norms._ocena_normy(flats, {.h = 19.0, .s = 25.0, .szer = 120.0, .n_bieg = 10});
    test.chk("niezgodna kontrola ma sugestie (5. pole)", row_labelled(steep, "Wys. stopnia h").advises());

    const ComplianceTable table = _kolumny_zgodnosci(steep, "T", "P");
    const auto is_advice = [](std::string_view cell) { return contains(cell, "-> popraw"); };
    test.chk("_kolumny_zgodnosci: 4 kolumny [Kontrola|Wynik|§|Status]", table.columns.size() == 4);
    test.chk("_kolumny_zgodnosci: sa wiersze czerwone (niezgodne)", is_coloured(table));
    // Advice is looked for in the first column, among the labels of the checks.
    test.chk("_kolumny_zgodnosci: jest wiersz '-> popraw'", std::ranges::any_of(table.columns[0], is_advice));
    test.chk("_kolumny_zgodnosci zgodny: zero czerwonych", !is_coloured(_kolumny_zgodnosci(good, "T", "P")));

    test.chk("wielorodzinny h=19 -> blad", !complies(steep));
    test.chk("jednorodzinny szer=70 -> blad",
             !complies(norms._ocena_normy(house, {.h = 18.0, .s = 27.0, .szer = 70.0})));
    // The riser of 15 and the width of 90 are within the limits, but 2 * 15 + 40 = 70 lies outside
    // the stride band.
    test.chk("Blondel 2h+s=70 -> blad",
             !complies(norms._ocena_normy(house, {.h = 15.0, .s = 40.0, .szer = 90.0})));
}

void test_flight_lengths(SelfTest& test, const StairNorms& norms) {
    // Counts of 18 and 17 stand on either side of the limit for flats, so a shift of the limit by
    // one fails one of the two checks.
    test.chk("wielorodzinny 18 stopni -> blad", !complies(flats_flight(norms, 18)));
    test.chk("wielorodzinny 17 stopni -> ok", complies(flats_flight(norms, 17)));

    // Houses have no limit on the flight length, but above 17 steps the row turns into a warning:
    // an amber marker without a red one. At 12 steps the same row is mere information.
    const Checks tiring = house_flight(norms, 30);
    const ComplianceTable table = _kolumny_zgodnosci(tiring, "T", "P");
    test.chk("jednorodzinny 30 stopni bez limitu", complies(tiring));
    test.chk("exempt >17: wiersz 'uwaga'", row_labelled(tiring, "Stopni w biegu").status == Verdict::Warning);
    test.chk("exempt >17: marker zolty obecny", has_marker(table, Marker::Amber));
    test.chk("exempt >17: zero czerwonych (WYNIK zgodny)", !has_marker(table, Marker::Red));
    test.chk("exempt <=17: brak ostrzezenia (info)",
             row_labelled(house_flight(norms, 12), "Stopni w biegu").status == Verdict::Information);
}

void test_railings(SelfTest& test, const StairNorms& norms) {
    // Reads the railing row by itself, so the checks that use it do not depend on the other rows
    // of the flight.
    const auto verdict = [&](std::optional<double> railing) {
        return row_labelled(flats_flight(norms, 10, railing), "Balustrada").status;
    };
    test.chk("balustrada 80<110 wielorodzinny -> blad", !complies(flats_flight(norms, 10, 80.0)));
    test.chk("balustrada 120>=110 -> ok", verdict(120.0) == Verdict::Compliant);
    test.chk("balustrada bez podanej wys. -> info", verdict(std::nullopt) == Verdict::Information);
}

void test_outdoor_stairs(SelfTest& test, const StairNorms& norms) {
    test.chk("zewn jednorodzinny 12 stopni -> blad (max 10)", !complies(house_flight(norms, 12, true)));
    test.chk("zewn 8 stopni -> ok", complies(house_flight(norms, 8, true)));
    const suite::StairSizes shallow{.h = 17.0, .s = 30.0, .szer = 120.0, .n_bieg = 8, .zewnetrzne = true};
    test.chk("§69.5 zewn wielorodzinny s=30 -> blad", !complies(norms._ocena_normy(flats, shallow)));
    // Outdoor rows are known by the end of their label. The suffix must match the evaluator's
    // text, because the check passes whenever no label ends in it.
    const auto is_outdoor = [](const CheckRow& row) { return row.label.ends_with("(zewn.)"); };
    test.chk("wewn -> brak wierszy zewnetrznych", std::ranges::none_of(house_flight(norms, 30), is_outdoor));
}

void test_flight_types(SelfTest& test) {
    test.chk("typ dwubiegowy", _typ_token("Dwubiegowy (U 180°)") == FlightType::TwoFlights);
    test.chk("typ l90", _typ_token("L-ksztaltne (90°)") == FlightType::QuarterTurn);
    test.chk("typ winder", _typ_token("Zabiegowe (winder)") == FlightType::Winder);
    test.chk("typ nozycowy", _typ_token("Nozycowy") == FlightType::Scissor);
    // Text that names no known type falls back to a single flight.
    test.chk("typ pojedynczy domyslny", _typ_token("cokolwiek") == FlightType::Single);

    // The limit for a winding tread falls between two and three winders: the width shrinks as more
    // of them share the turn.
    test.chk("winder 2 zabiegi s40>=25", winder_width(2) >= least_winding_tread);
    test.chk("winder 3 zabiegi s40<25", winder_width(3) < least_winding_tread);
    test.chk("winder s40 maleje z liczba zabiegów", winder_width(2) > winder_width(3));
}

// The last argument is true for a ramp indoors, which may be steeper. The heights 15 and 50 belong
// to the lower of the two ranges they separate, so both are tested on the edge.
void test_ramps(SelfTest& test, const StairNorms& norms) {
    test.chk("pochylnia h<=15 -> 15%", norms._pochylnia_max_nach(15.0, false) == 15.0);
    test.chk("pochylnia h<=50 zewn -> 8%", norms._pochylnia_max_nach(50.0, false) == 8.0);
    test.chk("pochylnia h<=50 wewn -> 10%", norms._pochylnia_max_nach(50.0, true) == 10.0);
    test.chk("pochylnia h>50 zewn -> 6%", norms._pochylnia_max_nach(100.0, false) == 6.0);
    test.chk("pochylnia h>50 wewn -> 8%", norms._pochylnia_max_nach(100.0, true) == 8.0);
    // 50 over 625 is exactly the 8% allowed outdoors at this height, and 50 over 400 is 12.5%. The
    // last case keeps the allowed slope and narrows the width from 120 to 100.
    test.chk("pochylnia 8% 120cm zgodna", complies(norms._ocena_pochylni(50.0, 625.0, 120.0, false)));
    test.chk("pochylnia za stroma -> blad", !complies(norms._ocena_pochylni(50.0, 400.0, 120.0, false)));
    test.chk("pochylnia szer 100 -> blad", !complies(norms._ocena_pochylni(50.0, 625.0, 100.0, false)));
}

}  // namespace

std::pair<int, int> _selftest(const StairNorms& polish) {
    SelfTest test;
    test_categories(test, polish);
    test_automatic_steps(test, polish);
    test_step_sizes(test, polish);
    test_flight_lengths(test, polish);
    test_railings(test, polish);
    test_outdoor_stairs(test, polish);
    test_flight_types(test);
    test_ramps(test, polish);

    host::print(fmt::format("\n=== QORV_SCHODY SELF-TEST: {}/{} PASS ===", test.passed(), test.total()));
    for (const auto& check : test.checks()) {
        if (!check.passed) host::print("\n  [FAIL] " + check.name);
    }
    return {test.passed(), test.total()};
}

}  // namespace qorv::stairs
