/*
 * Runs the scale bar command from the questions to the closing report. Cancelling the options or
 * the point ends it before anything is built.
 */
#include "symbols/scale_bar/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "common/number_text.hpp"
#include "symbols/scale_bar/block.hpp"
#include "symbols/scale_bar/dialog.hpp"

namespace qorv::scale_bar {

void _generuj() {
    using host::print;

    const auto options = _panel();
    if (!options) return print("\nAnulowano.");
    const auto at = host::_pytaj_punkt("Punkt wstawienia (lewy dolny róg):");
    if (!at) return print("\nAnulowano.");

    // Computed once, so the figure and the report give the same length.
    const double dlugosc = options->dlugosc();
    const Bar bar = _buduj(dlugosc, options->podzialy, options->wartosc, options->jednostka);
    const auto space = _emituj_blok(bar.ops, at->plan());
    if (!space) return print("\n[BLAD] Nie udalo sie wstawic podzialki.");

    // Names the space that took the block, which can be the model even when paper was wanted.
    print(fmt::format("\nPodziałka {} {}, 1:{} → {} mm. Wstawiona jako blok ({}).", _fmt(options->wartosc),
                      options->jednostka, _fmt(options->skala), _fmt(dlugosc),
                      space == Space::Paper ? "Arkusz (papier)" : "Model"));
    if (bar.krok > 1) print(fmt::format("\n  Podpisano co {}. kreskę (za gęsto na wszystkie).", bar.krok));
}

}  // namespace qorv::scale_bar
