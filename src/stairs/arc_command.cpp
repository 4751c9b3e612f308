// The arc flight, from its questions to its report.
#include <fmt/format.h>

#include <cmath>

#include "binding/host/console.hpp"
#include "stairs/arc.hpp"
#include "stairs/command.hpp"
#include "stairs/compliance.hpp"
#include "stairs/drawing.hpp"
#include "stairs/prompts.hpp"
#include "stairs/report.hpp"

namespace qorv::stairs {
namespace {

// Neither the building category nor the table switch is asked here: the category is the default of
// the norms, and `tabela` keeps the value it has in a fresh `ArcOptions`.
std::optional<ArcOptions> ask_arc_options(const suite::StairNorms& norms) {
    ArcOptions p{.kat_bud = norms.default_category()};
    // The chain stops at the first prompt that is not answered, so the later ones never appear and
    // the half-filled options are dropped.
    const bool answered =
        _pytaj_float(norms, "Promień wewnętrzny", p.ri) && _pytaj_float(norms, "Szerokość biegu", p.szer) &&
        _pytaj_float(norms, "Kąt początkowy [stopnie]", p.a0) &&
        _pytaj_float(norms, "Kąt całkowity biegu [stopnie]", p.sweep) && ask_steps("Liczba stopni", p.n) &&
        _pytaj_wybor("Kierunek [Przeciwnie/Zgodnie do wsk. zegara]", {{"p", false}, {"z", true}},
                     "przeciwnie", p.clockwise);
    return answered ? std::optional(p) : std::nullopt;
}

/// The lengths of a tread, as they are written.
struct TreadTexts {
    TreadTexts(const suite::StairNorms& norms, const ArcFlight& flight)
        : inner(norms._fmt(flight.tread_at(flight.ri))),
          middle(norms._fmt(flight.tread_at(flight.rm))),
          outer(norms._fmt(flight.tread_at(flight.ro))) {}

    std::string inner;
    std::string middle;
    std::string outer;
};

Checks check_arc(const suite::StairNorms& norms, const ArcOptions& p, const ArcFlight& flight,
                 const TreadTexts& dl) {
    // The evaluator judges the tread on the walking line, midway between the two radii, not at
    // either edge.
    Checks checks =
        norms._ocena_normy(p.kat_bud, {.s = flight.tread_at(flight.rm), .szer = p.szer, .n_bieg = p.n});
    // A tread grows in proportion to the radius. With ri 100, a sweep of 90 degrees and 10 steps,
    // one step is 0.15708 rad, so 40 cm out it is 140 * 0.15708 = 21.99 cm, under the limit of 25;
    // with 8 steps it is 27.49 cm and passes.
    const double s04 = flight.tread_at(flight.ri + 40.0);
    const CheckRow narrow_end =
        winding_tread_check(s04, fmt::format("s={} cm w 0,4 m od wewn. (min 25)", norms._fmt(s04)),
                            "zwieksz promień wewn. albo zmniejsz kąt/stopien");
    const CheckRow range{"Zakres glebokosci", Verdict::Information,
                         fmt::format("wewn {} / chod {} / zewn {} cm", dl.inner, dl.middle, dl.outer),
                         narrow_end.citation};
    // The order becomes the evaluator's first row, the narrow end, the range, then the evaluator's
    // other rows.
    insert_own_checks(checks, {narrow_end, range});
    return checks;
}

}  // namespace

// The centre is picked before any option is asked, and giving up at either stage ends the routine
// with nothing drawn.
void _rysuj_luk(const suite::StairNorms& norms, const std::optional<ArcOptions>& given) {
    const auto centre = _przygotuj("bieg lukowy (rzut)", "Środek luku:");
    if (!centre) return;
    const auto p = given ? given : ask_arc_options(norms);
    if (!p) return;

    const ArcFlight flight(*p);
    const TreadTexts dl(norms, flight);
    const std::string ri = norms._fmt(flight.ri);
    const std::string ro = norms._fmt(flight.ro);
    // The flight takes the sweep without its sign too, so -90 is drawn and reported as 90; only
    // `clockwise` sets the direction.
    const std::string sweep = norms._fmt(std::abs(p->sweep));
    const Figure figure = flight.figure(fmt::format("{} st. R{}-{}", p->n, ri, ro));
    const Checks checks = check_arc(norms, *p, flight, dl);

    // This stands ahead of both drawing steps because the table is drawn before the flight itself.
    require_drawable(figure, centre->plan());
    if (p->tabela) {
        _rysuj_tabela_zgodnosci(checks, "ZESTAWIENIE SCHODY (łuk)  —  " + norms._wt(p->kat_bud).label,
                                fmt::format("Kąt: {} st     Stopni: {}", sweep, p->n), figure,
                                centre->plan());
    }
    // A count of zero drops only the closing line; the tread lengths and the compliance report
    // still follow.
    if (const int count = _wstaw_blok(stair_block, figure, centre->plan())) {
        host::print(fmt::format("\nGotowe: luk {}-stopniowy, kat {} st, R {}..{} cm. Elementow: {}.", p->n,
                                sweep, ri, ro, count));
    }
    host::print(
        fmt::format("\nTread run: wewn. {} / linia chodu {} / zewn. {} cm.", dl.inner, dl.middle, dl.outer));
    _raport_normy(norms, p->kat_bud, checks);
}

}  // namespace qorv::stairs
