/*
 * Carries a boundary from the user's choices to tables, labels and a printed summary. granica
 * takes the options first, then the picked polyline, and turns its outline into a survey of
 * numbered corners and sides in metres. describe draws from that survey whatever the options ask
 * for and records in Drawn what succeeded, which the summary then reports. The handle of the
 * picked entity travels along so that the tables can be linked to it.
 */
#include "symbols/boundary/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/database.hpp"
#include "binding/host/texts.hpp"
#include "binding/suite/boot.hpp"
#include "binding/suite/numbering.hpp"
#include "binding/suite/reactive.hpp"
#include "binding/suite/tables.hpp"
#include "symbols/boundary/dialog.hpp"
#include "symbols/boundary/pick.hpp"
#include "symbols/boundary/tables.hpp"

namespace qorv::boundary {
namespace {

using host::print;

/// What reached the drawing.
struct Drawn {
    bool tabela = false;
    bool wykaz = false;
    int etykiety = 0;
};

/// For a step that the description can do without: its error goes only to the suite's error sink.
void optional_step(std::string_view context, const auto& step) {
    // The failure is caught here, so a table already drawn stays and the steps after it still run.
    if (const auto failure = runtime::attempt(step)) suite::blad(context, *failure);
}

/// Draws the table and links it to the boundary, so that a refresh can tell when it is stale.
bool _rysuj_tabele(const Table& table, Point corner, double h, const Picked& source,
                   std::string_view link_context) {
    const auto result =
        suite::rysuj_tabele_anchor(corner, table.title, table.columns, h, table._szer_kol_hojne(h));
    // Linking needs both the new table's id and the boundary's handle, and the lambda dereferences
    // both. Without either the table stands unlinked, and the result still says that it was drawn.
    if (result.drawn && result.id && source.handle) {
        optional_step(link_context, [&] { suite::zapisz_reakt(*result.id, "GRANICA", {*source.handle}); });
    }
    return result.drawn;
}

int _etykiety_bokow(const Survey& survey, const Options& options) {
    auto space = host::_otworz_model_space();
    // A model space that cannot be opened yields zero labels, not an error.
    if (!space) return 0;
    int ile = 0;
    for (const Side& side : survey.boki) {
        // Counts the labels that were really appended, so the total can be lower than the number
        // of sides.
        if (space->append(host::new_turned_or_level_text(side_label(survey, side, options)))) ++ile;
    }
    return ile;
}

/// Escape at the corner of a table leaves out that table alone.
Drawn describe(const Picked& picked, const Survey& survey, const Options& options) {
    // A table that is not wanted and an Escape at the prompt both give an empty corner, so the
    // callers below need a single test.
    const auto ask_corner = [](bool wanted, std::string_view prompt) {
        return wanted ? host::_pytaj_punkt(prompt) : std::nullopt;
    };
    const double h = options.text_height();
    Drawn drawn;
    if (const auto corner = ask_corner(options.tabela, "Wskaz punkt tabeli (lewy gorny rog): ")) {
        drawn.tabela = _rysuj_tabele(sides_table(survey, options.fmt_az), corner->plan(), h, picked,
                                     "QORV_GRANICA.reakt");
    }
    if (const auto corner =
            ask_corner(options.wykaz, "Wskaz punkt wykazu wspolrzednych (lewy gorny rog): ")) {
        drawn.wykaz = _rysuj_tabele(coordinate_list(survey, options.jed), corner->plan(), h, picked,
                                    "QORV_GRANICA.reakt-wykaz");
        // The vertex numbers belong to the coordinate list, so Escape at its corner leaves them
        // out too.
        optional_step("QORV_GRANICA.numeruj", [&] { suite::numeruj_punkty(picked.outline.verts, h, true); });
    }
    if (options.etykiety) drawn.etykiety = _etykiety_bokow(survey, options);
    return drawn;
}

void show_banner() { suite::wbanner(fmt::format("=== QORV_GRANICA v{} ===", QORV_VER)); }

// The area reads n/d when the polyline gave none. A table shows as "nie" whether it was switched
// off, escaped or not drawn.
void print_summary(const Survey& survey, const Options& options, const Drawn& drawn) {
    print(fmt::format("\nBokow: {}   Obwod: {} m   Pole: {}   Jedn.: {}   Format: {}   Skala 1:{}",
                      survey.boki.size(), _fmt_dl(survey.obwod_m),
                      survey.pole_m2 ? _fmt_dl(*survey.pole_m2) + " m2" : "n/d", options.jed.name,
                      name_of(options.fmt_az), options.skala));
    print(fmt::format("\n(tabela: {}, wykaz wspolrzednych: {}, etykiety bokow: {})   Cofniesz jednym Undo.",
                      drawn.tabela ? "tak" : "nie", drawn.wykaz ? "tak" : "nie", drawn.etykiety));
}

}  // namespace

// Cancelling the panel ends the command before a pick is asked for.
void granica() {
    const auto options = _panel();
    if (!options) return print("\nAnulowano.");
    const auto picked = _wskaz_granice();
    if (!picked) {
        show_banner();
        return print("\nNie odczytano wierzcholkow. Wskaz zamknieta POLILINIE (LWPOLYLINE) granicy.");
    }

    const Survey survey = survey_of(picked->outline, options->jed);
    // An open polyline is still described after the warning, with one side fewer than it has
    // corners: four corners give three sides.
    if (!survey.closed) {
        print(fmt::format(
            "\n[QORV_GRANICA] Uwaga: polilinia NIE jest zamknieta — opisuje {} bokow bez domkniecia.",
            survey.boki.size()));
    }
    const Drawn drawn = describe(*picked, survey, *options);
    show_banner();
    print_summary(survey, *options, drawn);
}

}  // namespace qorv::boundary
