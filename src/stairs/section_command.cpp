// The section, from its questions to its report.
#include <fmt/format.h>

#include <cmath>

#include "binding/host/console.hpp"
#include "stairs/command.hpp"
#include "stairs/drawing.hpp"
#include "stairs/prompts.hpp"
#include "stairs/report.hpp"
#include "stairs/section.hpp"

namespace qorv::stairs {
namespace {

// The questions are chained with &&, so the first helper to return false ends the dialogue and the
// answers gathered so far are dropped. The category comes from the norms without a question, and
// members not asked about here keep their initial values.
std::optional<SectionOptions> ask_section_options(const suite::StairNorms& norms) {
    using enum FlightType;
    SectionOptions p{.kat_bud = norms.default_category()};
    const bool answered =
        _pytaj_wybor("Bieg w [Prawo/Lewo]", {{"p", false}, {"l", true}}, "prawo", p.leftwards) &&
        _pytaj_wybor("Typ [Pojedynczy/Dwubiegowy/Nozycowy]",
                     {{"p", Single}, {"d", TwoFlights}, {"n", Scissor}}, token_of(Single), p.typ) &&
        ask_steps("Liczba stopni", p.n) && _pytaj_float(norms, "Głębokość stopnia (tread run)", p.tread) &&
        _pytaj_float(norms, "Wysokość kondygnacji", p.wys) &&
        _pytaj_float(norms, "Grubość plyty biegu (podniebienie)", p.grubosc) &&
        _pytaj_float(norms, "Wysokość balustrady (0 = bez)", p.balustrada);
    return answered ? std::optional(p) : std::nullopt;
}

/// The evaluator's choice, announced with a warning when it does not keep the user's tread.
Steps choose_steps(const suite::StairNorms& norms, const SectionOptions& p) {
    // The wanted tread goes in with the floor height and the category's highest riser; the tread
    // that comes back may differ from it.
    const auto [n, h, s] = norms._auto_stopnie(p.wys, norms._wt(p.kat_bud).max_riser, p.tread);
    const Steps steps{checked_steps(n), h, s};
    host::print(fmt::format("\n(auto-dobor wg WT: {} stopni, h={} cm, s={} cm)", steps.n, norms._fmt(h),
                            norms._fmt(s)));
    // Half a centimetre of difference passes in silence: 27 that became 27.4 is not mentioned,
    // while 24 that became 26 is, with the extra remark for a tread below 25.
    if (std::abs(s - p.tread) > 0.5) {
        host::print(fmt::format(
            "\n  UWAGA: podana glebokosc {} cm zostala skorygowana przez auto-dobor do {} cm{}. "
            "Aby uzyc wlasnej glebokosci, podaj liczbe stopni (nie 0=auto).",
            norms._fmt(p.tread), norms._fmt(s), p.tread < 25.0 ? " (ponizej praktycznego min ~25 cm)" : ""));
    }
    return steps;
}

// A landing is passed for two flights alone, at the size DEF_SPOCZNIK. The step count is that of
// the longest flight, not of the whole stair.
Checks check_section(const suite::StairNorms& norms, const SectionOptions& p, const Steps& steps) {
    const auto spocznik = p.typ == FlightType::TwoFlights ? std::optional(DEF_SPOCZNIK) : std::nullopt;
    return norms._ocena_normy(p.kat_bud, {.h = steps.riser,
                                          .s = steps.tread,
                                          .spocznik = spocznik,
                                          .n_bieg = steps.longest_flight(p.typ),
                                          .zewnetrzne = p.zewnetrzne,
                                          .balust_akt = p.balustrada});
}

}  // namespace

// Given options replace the questions, but the base point is picked either way. Without a point or
// answers nothing is computed or drawn.
void _rysuj_przekroj(const suite::StairNorms& norms, const std::optional<SectionOptions>& given) {
    const auto baza = _przygotuj("przekroj (profil)", "Punkt bazowy (dół pierwszego podstopnia):");
    if (!baza) return;
    const auto p = given ? given : ask_section_options(norms);
    if (!p) return;

    // A count set by the user divides the height evenly and keeps the tread as entered: 300 cm
    // over 16 risers gives 18.75 cm each.
    const Steps steps = p->n_auto ? choose_steps(norms, *p) : Steps{p->n, p->wys / p->n, p->tread};
    const int n_tr = steps.treads();
    const std::string tread = norms._fmt(steps.tread);
    const std::string riser = norms._fmt(steps.riser);
    const Figure figure = section_figure(*p, steps, fmt::format("{} x {} x {}", n_tr, tread, riser));
    const Checks checks = check_section(norms, *p, steps);

    // Stands before the table and the block, so that a figure it refuses leaves neither in the
    // drawing.
    require_drawable(figure, baza->plan());
    if (p->tabela)
        draw_flights_table(checks, norms._wt(p->kat_bud).label, p->typ, n_tr, figure, baza->plan());
    // A count of zero skips this message, while the report on the norms is printed in either case.
    if (const int count = _wstaw_blok(stair_block, figure, baza->plan())) {
        host::print(
            fmt::format("\nGotowe: przekroj {}-stopniowy, tread {} cm, riser {} cm (H {}). Elementow: {}.",
                        n_tr, tread, riser, norms._fmt(p->wys), count));
    }
    _raport_normy(norms, p->kat_bud, checks);
}

}  // namespace qorv::stairs
