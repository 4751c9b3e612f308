/*
 * Collects a Request from the user, through a window if the toolkit is available and through
 * command line prompts otherwise. Both ways lead to the same three outcomes and may return a
 * height of 0, which the caller has to resolve. The choices are recognised by their text, so the
 * wording of labels and keywords is part of the logic.
 */
#include "symbols/elevation/dialog.hpp"

#include <string>
#include <vector>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::elevation {
namespace {

constexpr std::string_view window_hint =
    "Auto: wskaż punkt bazy (+/-0,000) -> punkty poziomów.\n"
    "Przesunales baze albo poziom? Kliknij \"Odswiez\" — przeliczy wszystko od bazy.";

// Any word but Cm, spelled exactly so, means metres.
Unit unit_of(std::string_view word) { return word == "Cm" ? Unit::Centimetre : Unit::Metre; }

Request _panel_gui() {
    const dialog::Window window("QORV Rzędne");
    const auto form = window.frame({.padx = 14, .pady = 12}).pack({.fill = "x"});
    const auto list = [&](int row, std::string_view label, const std::vector<std::string>& choices) {
        return dialog::add_combo_row(form, row, label, choices, choices.front(), 28);
    };
    // Only the word before the first space reaches style_of, so each label has to begin with a
    // style keyword: "Okrag (przeciecie linii)" is cut to Okrag.
    const auto style = list(0, "Wariant:", {"Przekroj", "Rzut", "Okrag (przeciecie linii)"});
    const auto mode =
        list(1, "Wartość rzednej:", {"Auto (odczyt z punktu bazowego)", "Reczny (z klawiatury)"});
    const auto unit = list(2, "Jednostki rysunku:", {"Cm", "M"});
    const auto height = dialog::add_entry_row(form, 3, "Wysokość cyfr h (0=TEXTSIZE):", "0", 10);
    dialog::add_hint(window, window_hint);

    // Stays Cancelled unless one of the two callbacks below overwrites it, so leaving the window
    // in another way counts as cancelling.
    Request wynik = Cancelled{};
    const auto _ok = [&] {
        // A height that parse_positive turns down becomes 0.0, which stands for the drawing's text
        // height.
        wynik = Marking{.wariant = style_of(split(style.text(), ' ').front()).value_or(Style::Przekroj),
                        .unit = unit_of(unit.text()),
                        .h = parse_positive(height.text()).value_or(0.0),
                        .by_hand = mode.text().starts_with("Reczny")};
        window.close();
    };
    const auto _refresh = [&] {
        wynik = Refresh{};
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {"Dalej >", _ok}, {"Anuluj", window.closer()});
    buttons.button("↻ Odswiez (przelicz od bazy)", _refresh).pack({.side = "left"});

    window.run();
    return wynik;
}

/// Nothing after Escape.
std::optional<std::string> ask_keyword(std::string_view prompt, std::string_view keywords,
                                       std::string_view fallback) {
    const auto reply = host::get_keyword(prompt, keywords);
    if (reply.enter) return std::string(fallback);
    return reply.value;
}

/// Escape gives the default too.
double _num(std::string_view prompt, double fallback) {
    return parse_entry(host::get_line(prompt)).value_or(fallback);
}

Request _panel_cli() {
    const auto style = ask_keyword(
        "\nWariant [Rzut/Okrag/Przekroj/Odswiez] <Przekroj>: ", "Rzut Okrag Przekroj Odswiez", "Przekroj");
    if (!style) return Cancelled{};
    // Has to precede style_of, which does not know this word and would let the style fall back to
    // Przekroj.
    if (style == "Odswiez") return Refresh{};
    const auto mode = ask_keyword("\nWartosc rzednej [Auto/Reczny] <Auto>: ", "Auto Reczny", "Auto");
    if (!mode) return Cancelled{};

    Marking marking{.wariant = style_of(*style).value_or(Style::Przekroj),
                    .unit = Unit::Metre,
                    .h = _num("\nWysokosc cyfr h <0=TEXTSIZE>: ", 0.0),
                    .by_hand = mode == "Reczny"};
    // A typed value is already in metres and does not depend on y, so the drawing unit is not
    // asked; it stays Metre and shows as M in the block name.
    if (marking.by_hand) return marking;
    const auto unit = ask_keyword("\nJednostki rysunku [Cm/M] <Cm>: ", "Cm M", "Cm");
    if (!unit) return Cancelled{};
    marking.unit = unit_of(*unit);
    return marking;
}

}  // namespace

Request _panel() { return dialog::is_available() ? _panel_gui() : _panel_cli(); }

}  // namespace qorv::elevation
