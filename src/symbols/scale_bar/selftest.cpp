/*
 * Tests the geometry that _buduj returns, with nothing put in a drawing. A roomy bar is checked
 * shape by shape, its polylines and texts going to two helpers, and a crowded bar shows that
 * labels are thinned. One SelfTest collects the results and is printed last.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "binding/host/command.hpp"
#include "common/ops.hpp"
#include "symbols/scale_bar/bar.hpp"
#include "symbols/scale_bar/command.hpp"

namespace qorv::scale_bar {
namespace {

void check_lines(runtime::SelfTest& test, const std::vector<Polyline>& lines) {
    const auto is_outline = [](const Polyline& line) { return line.closed && line.points.size() == 4; };
    test.chk("obrys: dokladnie 1 zamknieta polilinia 4-wierzcholkowa",
             std::ranges::count_if(lines, is_outline) == 1);
    // Without an outline the iterator is the end of the list, which must not be dereferenced, so
    // the size checks are skipped.
    if (const auto outline = std::ranges::find_if(lines, is_outline); outline != lines.end()) {
        const Box box = bounds(outline->points).value();
        test.chk("obrys szerokosc = dlugosc rysunkowa (100)", std::abs(box.width() - 100.0) < 1e-6);
        test.chk("obrys wysokosc > 0", box.height() > 0.0);
    }

    // An open line is a tooth when it dips below y = 0. Five intervals have six edges and so six
    // teeth; the four inner divisions stay above.
    const auto is_tooth = [](const Polyline& line) {
        return !line.closed && bounds(line.points).value().min.y < 0.0;
    };
    test.chk("otwarte polilinie: 10 (4 podzialy + 6 zebow)",
             std::ranges::count(lines, false, &Polyline::closed) == 10);
    test.chk("zeby ponizej linii bazowej: 6", std::ranges::count_if(lines, is_tooth) == 6);
}

void check_labels(runtime::SelfTest& test, const std::vector<Text>& labels) {
    constexpr std::array values = {"0", "2", "4", "6", "8", "10"};
    test.chk("teksty = 7 (6 wartosci + jednostka)", labels.size() == 7);
    test.chk("wartosci podpisow rosna 0..10",
             std::ranges::equal(labels | std::views::take(values.size()), values, {}, &Text::text));
    test.chk("ostatni tekst to jednostka 'm'", !labels.empty() && labels.back().text == "m");
}

}  // namespace

void _selftest() {
    runtime::SelfTest test;
    const Bar sparse = _buduj(100.0, 5, 10.0, "m");
    test.chk("ops niepuste", !sparse.ops.empty());
    test.chk("zebra: 3 solidy (co drugi z 5 przedzialow)", shapes_of<Solid>(sparse.ops).size() == 3);
    check_lines(test, shapes_of<Polyline>(sparse.ops));
    test.chk("krok podpisow = 1 (wszystkie kreski podpisane)", sparse.krok == 1);
    check_labels(test, shapes_of<Text>(sparse.ops));
    if (const auto box = bounds(points_of(sparse.ops))) {
        test.chk("bbox X siega konca paska (maxx >= 100)", box->max.x >= 100.0);
        test.chk("bbox X startuje przy poczatku (minx <= 0.5)", box->min.x <= 0.5);
    }

    // Here an interval is 50 / 20 = 2.5 units wide, against 100 / 5 = 20 in the first bar.
    const Bar dense = _buduj(50.0, 20, 10.0, "m");
    test.chk("gesto (20 przedzialow) -> przerzedza podpisy (krok>1)", dense.krok > 1);
    // An exact divisor also puts a label on the bar's end: a step of 4 gives 0, 4 and so on to 20,
    // while 3 would stop at 18.
    test.chk("krok jest dzielnikiem liczby przedzialow (rowny rozstaw)", 20 % dense.krok == 0);
    host::print_summary(test);
}

}  // namespace qorv::scale_bar
