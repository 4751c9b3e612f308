/*
 * Leads the user through an import: choose a file, have the given parser read it, decide on a
 * shift, draw, report. A missing file, a parser error, a register without entries or one without
 * coordinates ends the command with a message before anything is drawn. The parser comes in as a
 * function, so nothing here depends on how the file is read.
 */
#include "geodata/gml_import/command.hpp"

#include <fmt/format.h>

#include "binding/dialog/file_dialogs.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/files.hpp"
#include "binding/suite/boot.hpp"
#include "common/text.hpp"
#include "geodata/gml_import/drawing.hpp"

namespace qorv::gml_import {
namespace {

void say(std::string_view message) { host::print(fmt::format("\n[GML] {}", message)); }

/// Escape counts as an empty answer.
std::string ask_text(std::string_view prompt) { return std::string(trim(host::get_line(prompt))); }

/// Empty when the user cancels. The prompt only replaces a dialog that cannot be shown.
std::string _wybierz_plik() {
    const dialog::FileRequest request{.title = "Wybierz plik GML EGiB",
                                      .types = {{"GML / XML", "*.gml *.xml"}, {"Wszystkie pliki", "*.*"}},
                                      .parent_argument = dialog::ParentArgument::Omitted};
    // Tells two cases apart: a cancelled dialog yields an empty string, returned as it is, while a
    // dialog that throws leaves `chosen` without a value and leads to the prompt.
    const auto chosen = runtime::or_nothing([&] { return dialog::ask_file_to_open(request).value_or(""); });
    return chosen ? *chosen : ask_text("\nSciezka do pliku GML: ");
}

// Takes in the points of every ring and every boundary point, so that one base serves the whole
// drawing.
std::optional<Box> extent_of(const std::vector<Entry>& obiekty) {
    Points all;
    for (const Entry& entry : obiekty) {
        for (const Points& ring : entry.rings) all.insert(all.end(), ring.begin(), ring.end());
        if (entry.punkt) all.push_back(*entry.punkt);
    }
    return bounds(all);
}

// Only an answer that begins with "n" or "N" declines. Enter, Escape and anything else mean yes.
bool wants_shift() {
    const std::string answer =
        ask_text("\nPrzesunac do punktu bazowego (zalecane, wsp. sa ogromne)? [Enter=tak / N=oryginal]: ");
    return !to_lower(answer).starts_with('n');
}

void report(const Tally& tally, std::string_view epsg, std::optional<Point> base) {
    // Refusals are told first. If nothing at all was drawn the report ends there; otherwise the
    // summary of what was drawn follows.
    if (tally.refused > 0) {
        say(fmt::format("Nie udalo sie narysowac konturow i punktow: {}.", tally.refused));
        if (tally.n_poly + tally.n_pkt == 0) return;
    }
    const std::string shift =
        base ? fmt::format("  |  przesunieto do bazy X={:.2f} Y={:.2f}", base->x, base->y) : "";
    say(fmt::format("Zaimportowano: {} konturow, {} punktow granicznych (EPSG {}){}.", tally.n_poly,
                    tally.n_pkt, epsg, shift));
    say("Warstwy: EGIB_DZIALKI / EGIB_BUDYNKI / EGIB_UZYTKI / EGIB_KLASY / EGIB_PUNKTY.");
}

}  // namespace

void gml_cmd(const Parser& parse_gml) {
    suite::zdarzenie("QORV_GML");
    const std::string path = _wybierz_plik();
    // Catches both the empty path of a cancelled choice and a typed path that names no file.
    if (!runtime::is_file(path)) return say("Anulowano albo brak pliku.");

    Register content;
    if (const auto failure = runtime::attempt([&] { content = parse_gml(path); }))
        return say("Blad parsowania: " + failure->message());
    if (content.obiekty.empty()) return say("W pliku nie znaleziono obiektow EGiB z geometria.");
    const auto extent = extent_of(content.obiekty);
    if (!extent) return say("Brak wspolrzednych do narysowania.");

    // The lower left corner of the extent becomes the origin: with a minimum of (7400000,
    // 5800000), the point (7400012, 5800030) is drawn at (12, 30). `base` stays optional so that
    // the report can tell whether there was a shift.
    const auto base = wants_shift() ? std::optional(extent->min) : std::nullopt;
    report(draw(content.obiekty, base.value_or(Point{})), content.epsg, base);
}

}  // namespace qorv::gml_import
