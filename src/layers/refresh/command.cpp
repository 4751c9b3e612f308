/*
 * Runs the scan for two commands: one reports its tally on the console, the other stays silent and
 * drops errors.
 */
#include "layers/refresh/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "layers/refresh/scan.hpp"

namespace qorv::refresh {

void odswiez() {
    using host::print;
    const Tally tally = skan_odswiez(true);
    // Old tables are not part of nb(), so they are tested apart; a space with only such tables
    // still gets the summary, with zeros, and the hint below.
    if (tally.nb() == 0 && tally.legacy == 0)
        return print("\n[Odswiez] Nie znaleziono zestawien QORV w tej przestrzeni.");

    // With 3 stale, 2 healed and 4 fresh this reports 7 checked, 2 recomputed, 1 red and 4
    // current.
    print(
        fmt::format("\n[Odswiez] Sprawdzono {} zestawien: {} PRZELICZONYCH (biale), {} nieaktualnych "
                    "(czerwone), {} aktualnych.",
                    tally.nb(), tally.healed, tally.czerwone(), tally.fresh));
    if (tally.czerwone() > 0) {
        print(
            "\n[Odswiez] Czerwone = raporty (granica/schody/zliczanie) — przelicz je ponownie odpalajac "
            "narzedzie.");
    }
    if (tally.legacy > 0) {
        print(
            fmt::format("\n[Odswiez] {} tabel starego typu (bez zapisanych zrodel) — przelicz je ponownie, "
                        "by objac je odswiezaniem.",
                        tally.legacy));
    }
}

void odswiez_auto() {
    runtime::ignore_errors([] { skan_odswiez(false); });
}

}  // namespace qorv::refresh
