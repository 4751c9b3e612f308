/*
 * Draws each style at height 100 with its foot at the origin and checks the shapes it gets, then
 * checks the letter N. The results gather in one SelfTest, whose summary is printed last.
 */
#include <algorithm>

#include "binding/host/command.hpp"
#include "symbols/north_arrow/command.hpp"
#include "symbols/north_arrow/styles.hpp"

namespace qorv::north_arrow {
namespace {

void check_style(runtime::SelfTest& test, const Style& style) {
    const auto chk = [&](const char* what, bool passed) {
        test.chk(std::string(style.key) + ": " + what, passed);
    };
    const Ops ops = style.figure({}, 100.0);
    chk("ops niepuste", !ops.empty());
    chk("ma wypelnienie (solid) - dwutonowa", std::ranges::any_of(ops, &Op::as<Solid>));

    const Points pts = points_of(ops);
    const auto box = bounds(pts);
    // Returning here also keeps std::ranges::max from an empty range, which is undefined.
    if (!box) return chk("sa punkty geometrii", false);
    const Point top = std::ranges::max(pts, {}, &Point::y);
    // The highest point need not be the pointer's apex: for "kompas" it is the end of the vertical
    // line, at 107.5.
    chk("szczyt na osi N (x~0, y>0)", std::abs(top.x) < 1e-6 && top.y > 0.0);
    chk("symetria wzgledem osi (minx<0<maxx)", box->min.x < 0.0 && box->max.x > 0.0);
}

}  // namespace

void _selftest() {
    runtime::SelfTest test;
    // Counts figures that are not null, because the array's size is 6 even if an initialiser is
    // left out.
    test.chk("katalog stylow ma 6 pozycji", std::ranges::count_if(STYLE, &Style::figure) == 6);
    for (const Style& style : STYLE) check_style(test, style);
    test.chk("_litera_N zwraca polilinie 4-punktowa", _litera_N({0.0, 100.0}, 22.0).points.size() == 4);
    host::print_summary(test);
}

}  // namespace qorv::north_arrow
