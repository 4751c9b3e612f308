/*
 * Leads a stair command from its call to the routine that draws the chosen variant. When the
 * window is available it supplies the variant together with its options; otherwise only the
 * variant is settled here, and the routine, given no options, asks for them itself. The helpers at
 * the end are shared by the routines: one announces a routine and gets its first point, another
 * prints the cancel line, and the last words the table of straight flights.
 */
#include "stairs/command.hpp"

#include <fmt/format.h>

#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "stairs/dialog.hpp"
#include "stairs/drawing.hpp"
#include "stairs/prompts.hpp"

namespace qorv::stairs {
namespace {

/// Each word of the prompt works when typed in full, so "po" is tried before "p".
bool ask_variant(Variant& variant) {
    using enum Variant;
    // Both "l" and "ł" choose the arc, so the answer also works when typed without the diacritic.
    return _pytaj_wybor("Wariant [Rzut/Łuk/Przekrój/pOchylnia]",
                        {{"r", Plan}, {"l", Arc}, {"ł", Arc}, {"po", Ramp}, {"p", Section}, {"o", Ramp}},
                        "rzut", variant);
}

void draw_from_prompts(const Setup& setup, std::optional<Variant> force) {
    Variant variant = force.value_or(Variant::Plan);
    // A forced variant skips the question, and the starting value of Plan then plays no part.
    if (!force && !ask_variant(variant)) return print_cancelled();
    switch (variant) {
        case Variant::Plan: return _rysuj_rzut(setup, std::nullopt);
        case Variant::Arc: return _rysuj_luk(setup.norms, std::nullopt);
        case Variant::Section: return _rysuj_przekroj(setup.norms, std::nullopt);
        case Variant::Ramp: return _rysuj_pochylnia(setup.norms, std::nullopt);
    }
}

}  // namespace

void draw_stairs(const Setup& setup, std::optional<Variant> force) {
    if (!dialog::is_available()) return draw_from_prompts(setup, force);
    const auto options = _panel(setup.forms, setup.norms, force);
    if (!options) return print_cancelled();
    // The options are a variant type, so the alternative that the window returns selects the
    // routine, whatever `force` was.
    std::visit(Match{
                   [&](const PlanOptions& p) { _rysuj_rzut(setup, p); },
                   [&](const ArcOptions& p) { _rysuj_luk(setup.norms, p); },
                   [&](const SectionOptions& p) { _rysuj_przekroj(setup.norms, p); },
                   [&](const RampOptions& p) { _rysuj_pochylnia(setup.norms, p); },
               },
               *options);
}

std::optional<Point3> _przygotuj(std::string_view heading, std::string_view prompt) {
    host::print("\n(rysuje na biezacej warstwie)");
    host::print(fmt::format("\n=== QORV SCHODY — {} ===", heading));
    const auto point = host::_pytaj_punkt(prompt);
    // The cancel line is printed here, so a caller that gets nothing should just return, as the
    // arc routine does, or the line would appear twice.
    if (!point) print_cancelled();
    return point;
}

void print_cancelled() { host::print("\nAnulowano."); }

void draw_flights_table(const Checks& checks, std::string_view category_label, FlightType type, int steps,
                        const Figure& figure, Point baza) {
    _rysuj_tabela_zgodnosci(checks, fmt::format("ZESTAWIENIE SCHODY  —  {}", category_label),
                            fmt::format("Typ biegu: {}     Stopni: {}", token_of(type), steps), figure, baza);
}

}  // namespace qorv::stairs
