/*
 * Runs the area takeoff from the options to the printed summary. pola asks for the options and
 * hands over to the rooms mode or to take_off_objects, which measures the selection once and feeds
 * the same records to the labels, the table and the file. Records stay in drawing units until each
 * of these converts them with the metres of the chosen unit.
 */
#include "takeoff/areas/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/database.hpp"
#include "binding/suite/boot.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/areas/csv.hpp"
#include "takeoff/areas/dialog.hpp"
#include "takeoff/areas/objects.hpp"
#include "takeoff/areas/rooms.hpp"
#include "takeoff/areas/table.hpp"
#include "takeoff/linked_labels.hpp"

namespace qorv::areas {
namespace {

using host::print;
using suite::T;

/// An opening up to this wide, in metres, does not let a traced room leak into the next.
constexpr double room_gap = 0.5;

/// Gives the number of labels placed.
int _wstaw_opisy(std::span<const Record> rekordy, const Options& options) {
    const double unit_m = options.jed.metres;
    std::vector<takeoff::LinkedLabel> labels;
    // Counts from 1 in record order, as the table rows and the file lines do, so a number points
    // to the same object in all three.
    std::int64_t idx = 0;
    for (const Record& record : rekordy) {
        ++idx;
        // The parameters are what _recompute reads back to write the label anew, so their names
        // must match on both sides.
        labels.push_back(
            {.centre = at_height(record.centre),
             .text = _etykieta_opisu(idx, record.size.in_metres(unit_m).pole, options.tresc),
             .height = options.text_height(),
             .source = record.handle,
             .parameters = {
                 {"co", "opis"}, {"idx", idx}, {"unit", unit_m}, {"tresc", word_of(options.tresc)}}});
    }
    auto space = host::_otworz_model_space();
    return space ? takeoff::write_labels(std::move(*space), labels, link_kind) : 0;
}

/// A table that cannot be linked stays in the drawing all the same.
void link_table(const host::ObjectId& table, std::span<const Record> rekordy, const Options& options) {
    suite::Handles zrodla;
    for (const Record& record : rekordy) {
        if (!record.handle.empty()) zrodla.push_back(record.handle);
    }
    if (zrodla.empty()) return;

    suite::LinkParameters params = {
        {"co", "tabela"}, {"unit", options.jed.metres}, {"h", options.text_height()}};
    // With five records and four handles the sum covers more than the link can reach; the flag
    // makes _recompute_tabela refuse instead of writing a smaller total.
    if (zrodla.size() < rekordy.size()) params.set_flag(incomplete_link);
    if (const auto failure = runtime::attempt([&] { suite::zapisz_reakt(table, link_kind, zrodla, params); }))
        suite::blad("QORV_POLA.reakt-tab", *failure);
}

/// True when a table was drawn; without a point there is none.
bool place_table(std::span<const Record> rekordy, const Options& options) {
    const auto corner = host::get_point(T("pola.prompt_punkt_tabeli")).value;
    if (!corner) return false;

    std::vector<TableRow> rows;
    for (const Record& record : rekordy)
        rows.push_back({rows.size() + 1, record.size.in_metres(options.jed.metres)});
    const suite::DrawnTable table = _rysuj_tabele(corner->plan(), rows, options.text_height());
    // The result says whether the table was drawn, whatever becomes of its link.
    if (table.drawn && table.id) link_table(*table.id, rekordy, options);
    return table.drawn;
}

void save_file(std::span<const Record> rekordy, double unit_m) {
    // A dismissed dialog still yields a path on the desktop, so the export goes ahead.
    const std::string sciezka = _sciezka_csv();
    if (_eksport_csv(rekordy, unit_m, sciezka)) print(T("pola.msg_csv_zapisany", sciezka, rekordy.size()));
}

void print_banner() { suite::wbanner(fmt::format("=== QORV_POLA v{} ===", QORV_VER)); }

void take_off_objects(const Options& options) {
    const auto [rekordy, pominiete] = _tryb_obiekty();
    if (rekordy.empty()) {
        print_banner();
        return print(T("pola.msg_nie_policzono", pominiete));
    }

    const int wst_opis = options.opis ? _wstaw_opisy(rekordy, options) : 0;
    const bool has_table = options.tabela && place_table(rekordy, options);
    if (options.csv) save_file(rekordy, options.jed.metres);

    Size total;
    for (const Record& record : rekordy) total += record.size.in_metres(options.jed.metres);
    print_banner();
    print(T("pola.msg_podsumowanie_tryb", T("pola.tryb_obiekty_short"), options.jed.name, options.skala));
    print(T("pola.msg_podsumowanie_pola", rekordy.size(), figure(total.pole), wst_opis,
            T(has_table ? "pola.slowo_tak" : "pola.slowo_nie")));
    if (pominiete > 0) print(T("pola.msg_uwaga_nie_policzono", pominiete));
    print(T("pola.msg_cofniesz_undo"));
}

}  // namespace

void pola() {
    const auto options = ask_options();
    if (!options) return print(T("pola.msg_anulowano"));
    if (options->tryb == Mode::Objects) return take_off_objects(*options);

    // The window clears this flag in the rooms mode, but ask_options leaves it at its default of
    // true when the answer comes from the command line.
    if (options->tabela) print(T("pola.msg_tabela_tylko_obiekty"));
    const double unit_m = options->jed.metres;
    // The gap goes over in drawing units: for centimetres 0.5 / 0.01 = 50.
    _tryb_pomieszczenia(room_gap / unit_m, unit_m, options->text_height());
}

}  // namespace qorv::areas
