/*
 * Takes the user from a command in either space to a filled-in title block on the active layout.
 * From model space it only puts the question about switching and returns. In paper space the form
 * comes first, then the anchor, and nothing is built in the drawing until both are answered. The
 * style is passed both to the definition and to the reference, and the form's values go to the
 * reference alone. A logo file, when one was chosen, is handled last.
 */
#include "sheet/title_block/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "sheet/paper_space.hpp"
#include "sheet/title_block/block.hpp"
#include "sheet/title_block/dialog.hpp"
#include "sheet/title_block/logo_file.hpp"

namespace qorv::sheet::title_block {
namespace {

using host::print;

SpaceQuestion space_question() {
    return {.command = W,
            .title = "QORV Tabliczka - Model / Arkusz",
            .text =
                "Tabliczke wstawia sie w ARKUSZU (paper space),\n"
                "a teraz jestes w przestrzeni Modelu.\n\n"
                "Przelaczyc na Arkusz i uruchomic Tabliczke?",
            .switch_caption = "Przełącz na Arkusz",
            .close_caption = "Zamknij",
            .no_document = "\n[QORV_TABELKA] Brak dokumentu — nie moge przelaczyc.",
            .switch_failed = [](const std::string& reason) {
                return "\n[QORV_TABELKA] Nie udalo sie przelaczyc: " + reason;
            }};
}

}  // namespace

void _generuj() {
    const auto db = host::Database::working();
    if (!db._w_arkuszu()) return offer_paper_space(space_question());

    const auto form = _panel();
    if (!form) return print("\n[QORV_TABELKA] Anulowano.");
    const auto anchor =
        ask_anchor("\nWskaz PRAWY DOLNY NAROZNIK tabliczki (klik przy ramce arkusza), <Enter>=0,0: ");
    if (!anchor) return print("\n[QORV_TABELKA] Anulowano.");

    const host::TextStyle style = _styl_pl(db);
    const auto definition = _zbuduj_definicje(db, style);
    if (!definition) return print("\n[BLAD] nie udalo sie zbudowac definicji bloku");
    if (!_wstaw_referencje(db, *definition, form->values, style, *anchor)) return;
    print(fmt::format("\n[QORV_TABELKA] Wstawiono tabliczke ({:.0f} x {:.0f} mm) w Arkuszu.", TB_W, TB_H));
    print("\nDwuklik w tabliczke edytuje pola.");

    // The definition must exist by now, because a queued logo also erases the placeholder from it.
    // The result is not used: a logo that fails leaves the title block in place, and its own
    // message tells why.
    if (!form->logo.empty()) _wstaw_logo_z_pliku(anchor->plan(), form->logo);
}

}  // namespace qorv::sheet::title_block
