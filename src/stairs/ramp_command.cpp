// The ramp, from its questions to its report.
#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "common/arithmetic.hpp"
#include "stairs/command.hpp"
#include "stairs/drawing.hpp"
#include "stairs/prompts.hpp"
#include "stairs/ramp.hpp"
#include "stairs/report.hpp"

namespace qorv::stairs {
namespace {

// Asks only for the place and three sizes; the view stays a plan with a table, as the defaults
// have it. Escape at any question ends the series and gives nothing.
std::optional<RampOptions> ask_ramp_options(const suite::StairNorms& norms) {
    RampOptions p;
    const bool answered =
        _pytaj_wybor("Usytuowanie [Zewnątrz/Wewnątrz]", {{"z", false}, {"w", true}}, "zewn", p.wewn) &&
        _pytaj_float(norms, "Wysokość do pokonania [cm]", p.wys) &&
        _pytaj_float(norms, "Długość pochylni [cm]", p.dlugosc) &&
        _pytaj_float(norms, "Szerokość płaszczyzny [cm]", p.szer);
    return answered ? std::optional(p) : std::nullopt;
}

}  // namespace

void _rysuj_pochylnia(const suite::StairNorms& norms, const std::optional<RampOptions>& given) {
    const auto baza =
        _przygotuj("pochylnia (dla niepelnosprawnych)", "Punkt bazowy (początek/dół pochylni):");
    if (!baza) return;
    const auto p = given ? given : ask_ramp_options(norms);
    if (!p) return;
    // Checked before the slope is worked out, which divides by the length.
    if (p->dlugosc < 1.0) return host::print("\n[BLAD] dlugosc pochylni musi byc > 0.");

    // The slope in percent: 50 over 625 gives 8.0. It is formatted once, so that the label, the
    // table and the closing line show the same figure.
    const std::string nach = fmt::format("{:.1f}", require_finite(p->wys / p->dlugosc * 100.0));
    const std::string wys = norms._fmt(p->wys);
    const std::string dl = norms._fmt(p->dlugosc);
    const std::string szer = norms._fmt(p->szer);
    const Figure figure =
        ramp_figure(*p, p->in_section ? fmt::format("POCHYLNIA  i={}%  H={} cm  L={} cm", nach, wys, dl)
                                      : fmt::format("POCHYLNIA  szer={} cm  i={}%", szer, nach));
    // Worked out once, so that the table and the report rest on the same rows.
    const Checks checks = norms._ocena_pochylni(p->wys, p->dlugosc, p->szer, p->wewn);

    // Comes before anything is drawn, so that a figure it refuses leaves no table behind.
    require_drawable(figure, baza->plan());
    if (p->tabela) {
        _rysuj_tabela_zgodnosci(checks, "ZESTAWIENIE POCHYLNIA (niepelnosprawni)",
                                fmt::format("Nachylenie: {}%   Wys: {} cm   Dl: {} cm", nach, wys, dl),
                                figure, baza->plan());
    }
    // A count of 0 skips the closing line, though the report still follows.
    if (const int count = _wstaw_blok("QORV_POCHYLNIA", figure, baza->plan())) {
        host::print(fmt::format(
            "\nGotowe: pochylnia i={}% (max {:.0f}%), H={} cm, dl={} cm, szer={} cm. Elementow: {}.", nach,
            norms._pochylnia_max_nach(p->wys, p->wewn), wys, dl, szer, count));
    }
    report_ramp(checks);
}

}  // namespace qorv::stairs
