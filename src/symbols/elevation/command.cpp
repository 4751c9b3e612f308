/*
 * Runs the flow that places markers: the panel's answer leads to cancelling, a recompute or a
 * placing loop. For computed values the loop first settles a datum, the y of a base marker found
 * or newly placed, and measures each picked point against it; typed values skip the base. Each
 * level then becomes a figure and a block of its own, named by the maker that the caller passes
 * in.
 */
#include "symbols/elevation/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"
#include "symbols/elevation/dialog.hpp"
#include "symbols/elevation/drawing.hpp"

namespace qorv::elevation {
namespace {

using host::print;

std::vector<host::PlacedBlock> existing_bases() {
    auto baze = _enum_markery(host::Database::working()).baze;
    if (!baze.empty()) return baze;
    // Overlooking the base of a reopened drawing would add a second one, and no recompute accepts two.
    return runtime::or_else([] { return _enum_markery_com(host::_polacz_com()).baze; }, {});
}

/// The y of the base marker, which is placed first if the drawing has none. Nothing when cancelled.
std::optional<double> find_or_place_base(const Marking& marking) {
    if (const auto baze = existing_bases(); !baze.empty()) {
        print(fmt::format("\n[Rzedne] uzywam istniejacego markera bazy (Y={:.4f}).", baze.front().at.y));
        if (baze.size() > 1) {
            print(
                fmt::format("\n[Rzedne] UWAGA: markerow bazy jest {} — zostaw jeden, inaczej AKTUALIZUJ nie "
                            "bedzie wiedzial ktory.",
                            baze.size()));
        }
        return baze.front().at.y;
    }
    const auto at =
        host::_pytaj_punkt("Wskaz punkt bazy +/-0,000 (dowolny, NIE musi byc poczatkiem ukladu): ");
    if (!at) return std::nullopt;
    // A failed insertion is only reported: the picked y still serves as the datum of this run.
    print(insert_base(marking, at->plan())
              ? "\n[Rzedne] postawiono marker bazy +/-0,000."
              : "\n[Rzedne] BLAD stawiania markera bazy (licze dalej po Y punktu).");
    return at->y;
}

/// In metres; nothing when the point is to be skipped.
std::optional<double> ask_level() {
    const auto entry =
        host::get_string("\nWartosc w metrach (np. 3.5 lub -1.2, Enter=0): ", host::Blanks::Allowed);
    if (!entry) return std::nullopt;
    // Blank input is a value, zero; only a missing reply or unreadable text skips the point.
    if (trim(*entry).empty()) return 0.0;
    const auto v = parse_entry(*entry);
    if (!v) print("\nNie rozumiem wartosci, pomijam.");
    return v;
}

void place_markers(NameMaker& names, const Marking& marking) {
    // Typed values get a dummy datum of 0.0, so that an empty one can only mean that the base
    // prompt was cancelled.
    const auto datum_y = marking.by_hand ? 0.0 : find_or_place_base(marking);
    if (!datum_y) return print("\nAnulowano.");

    int placed = 0;
    while (const auto at = host::_pytaj_punkt("Wskaz punkt poziomu (Enter=koniec): ")) {
        // In centimetres, a point at y 450 over a datum at 100 gives (450 - 100) * 0.01 = 3.5,
        // shown as +3,500.
        const auto v = marking.by_hand ? ask_level() : marking.level(at->y, *datum_y);
        if (!v) continue;
        if (insert_level(names, marking, figure(marking, v), at->plan())) {
            ++placed;
            print(fmt::format("\n[Rzedne] wstawiono {} ({}).", _fmt(*v), keyword(marking.wariant)));
        } else {
            print("\n[Rzedne] BLAD wstawiania bloku.");
        }
    }
    print(fmt::format("\n[Rzedne] gotowe, znakow: {}.", placed));
    if (!marking.by_hand && placed > 0) {
        print("\n[Rzedne] Gdy przesuniesz baze lub poziom — uruchom QORV_RZEDNE_AKTUALIZUJ.");
    }
}

}  // namespace

// with_height runs before the loop, so a height of 0 gives way to the drawing's text height before
// it scales a figure or enters a name.
void rzedne(NameMaker& names) {
    std::visit(Match{
                   [](Cancelled) { print("\nAnulowano."); },
                   [&](Refresh) { _przelicz(names); },
                   [&](const Marking& marking) { place_markers(names, with_height(marking)); },
               },
               _panel());
}

}  // namespace qorv::elevation
