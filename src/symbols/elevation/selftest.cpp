/*
 * Checks the values, figures and block names of the markers in three groups that report to one
 * SelfTest, whose summary is printed at the end. The checks compare results in memory and insert
 * no block. Figures are judged by their text and the kinds of shape they hold, not by coordinates,
 * so a change of proportions goes unnoticed here.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "binding/host/command.hpp"
#include "common/ops.hpp"
#include "symbols/elevation/command.hpp"

namespace qorv::elevation {
namespace {

// Fails on a second text as well as on a wrong one, so a value drawn twice does not pass.
bool shows_only(const Ops& ops, std::string_view wartosc) {
    const auto texts = shapes_of<Text>(ops);
    return texts.size() == 1 && texts.front().text == wartosc;
}

void check_values(runtime::SelfTest& test) {
    test.chk("_fmt(0) = ±0,000", _fmt(0.0) == "±0,000");
    test.chk("_fmt(0.0004) = ±0,000 (prog 0,0005)", _fmt(0.0004) == "±0,000");
    test.chk("_fmt(3.5) = +3,500", _fmt(3.5) == "+3,500");
    test.chk("_fmt(-1.2) = -1,200", _fmt(-1.2) == "-1,200");
    test.chk("_fmt(12.345) = +12,345 (przecinek, 3 miejsca)", _fmt(12.345) == "+12,345");
}

// The zero flag is passed by hand, because _ops_symbol does not derive it from the text; in normal
// use figure ties it to the value.
void check_figures(runtime::SelfTest& test) {
    const auto is_filled = [](const Ops& ops) { return std::ranges::any_of(ops, &Op::as<Solid>); };
    const auto has_circle = [](const Ops& ops) { return std::ranges::any_of(ops, &Op::as<Circle>); };

    const Ops rzut = _ops_symbol(Style::Rzut, 2.5, "+1,000", false);
    test.chk("Rzut: 1 tekst = wartosc", shows_only(rzut, "+1,000"));
    test.chk("Rzut: brak wypelnienia i kolka (krzyzyk)", !is_filled(rzut) && !has_circle(rzut));
    // The figure has four polylines: two strokes of the cross, the leader and the reference line.
    test.chk("Rzut: >=2 polilinie (krzyzyk X + odniesienie)",
             std::ranges::count_if(rzut, &Op::as<Polyline>) >= 2);

    const Ops okrag = _ops_symbol(Style::Okrag, 2.5, "+2,000", false);
    test.chk("Okrag: ma kolko (circle)", has_circle(okrag));
    test.chk("Okrag: tekst = wartosc", shows_only(okrag, "+2,000"));

    const Ops zero = _ops_symbol(Style::Przekroj, 2.5, "±0,000", true);
    test.chk("Przekroj zero: grot zamkniety - ma wypelnienie (solid)", is_filled(zero));
    test.chk("Przekroj zero: tekst = ±0,000", shows_only(zero, "±0,000"));

    const Ops niezero = _ops_symbol(Style::Przekroj, 2.5, "+3,500", false);
    test.chk("Przekroj niezero: grot otwarty - BEZ wypelnienia", !is_filled(niezero));
    test.chk("Przekroj niezero: tekst = wartosc", shows_only(niezero, "+3,500"));
}

void check_names(runtime::SelfTest& test, NameMaker& names) {
    // The heights tried have at most two decimals, as a name keeps only hundredths: 2.5 is written
    // as 250 and read back as 250 / 100.0, while 2.504 would miss the tolerance.
    const auto survives = [&](const Marking& marking, double mnoznik) {
        const auto read = _parsuj_nazwe(names._unikalna_nazwa(marking));
        return read && read->wariant == marking.wariant && std::abs(read->mnoznik() - mnoznik) < 1e-9 &&
               std::abs(read->h - marking.h) < 1e-9;
    };
    test.chk("round-trip Rzut/C/2.5 -> (wariant, mnoznik, h)",
             survives({Style::Rzut, Unit::Centimetre, 2.5}, 0.01));
    test.chk("round-trip Przekroj/M/3.0 (mnoznik metrowy 1.0)",
             survives({Style::Przekroj, Unit::Metre, 3.0}, 1.0));
    test.chk("_parsuj_nazwe odrzuca obca nazwe", !_parsuj_nazwe("COS_INNEGO_1"));
    // The base name shares only QORV_ with the level prefix, so it is turned down before any field
    // is read.
    test.chk("_parsuj_nazwe odrzuca marker bazy (nie QORV_POZIOM_)", !_parsuj_nazwe(BASE_NAME));
}

}  // namespace

void _selftest(NameMaker& names) {
    runtime::SelfTest test;
    check_values(test);
    check_figures(test);
    check_names(test, names);
    host::print_summary(test);
}

}  // namespace qorv::elevation
