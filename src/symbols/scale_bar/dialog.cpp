/*
 * Collects the options of a scale bar, from a window when dialogs are available and otherwise by
 * questions at the command line. In the window the entries stay raw text: any change reads them
 * afresh and updates a coloured hint, and the insert button repeats that check before it accepts
 * them. Cancelling gives nothing either way.
 */
#include "symbols/scale_bar/dialog.hpp"

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"

namespace qorv::scale_bar {
namespace {

using suite::T;

constexpr const char* legible_green = "#087000";
constexpr const char* thinned_orange = "#c06000";
constexpr const char* invalid_red = "#b00000";

struct Fields {
    dialog::Choice wartosc;
    dialog::Choice jednostka;
    dialog::Choice skala;
    dialog::Choice podzialy;

    /// Nothing unless each number is above zero.
    std::optional<Options> _czytaj() const {
        const auto w = parse_positive(wartosc.get());
        const auto sk = parse_positive(skala.get());
        const auto pz = parse_truncated(podzialy.get());
        // The number of divisions gets its own test against zero, because later the length of the
        // bar is divided by it.
        if (!w || !sk || !pz || *pz <= 0) return std::nullopt;
        return Options{*w, jednostka.get(), *sk, *pz};
    }
};

Fields add_fields(const dialog::Window& window) {
    const Fields fields{window.choice(_fmt(DEF_WARTOSC)), window.choice(DEF_JEDNOSTKA),
                        window.choice(_fmt(DEF_SKALA)), window.choice(std::to_string(DEF_PODZIALY))};
    const auto form = window.frame({.padx = 14, .pady = 12}).pack({.fill = "x"});
    const auto label = [&](int row, const char* key) {
        form.label(T(key)).grid({.row = row, .sticky = "w", .pady = 4});
    };
    // Puts the label and its entry on one row. Row 1 is laid out by hand below, as it holds radio
    // buttons.
    const auto number = [&](int row, const char* key, const dialog::Choice& value) {
        label(row, key);
        form.entry(value, {.width = 10}).grid({.row = row, .column = 1, .sticky = "w", .padx = 8});
    };

    number(0, "podzialka.label_wartosc", fields.wartosc);
    label(1, "podzialka.label_jednostka");
    const auto units = form.frame().grid({.row = 1, .column = 1, .column_span = 2, .sticky = "w"});
    // These are the names that the table of units in bar.cpp knows; any other would measure as
    // metres.
    for (const char* unit : {"m", "cm", "mm", "km"})
        units.radio(unit, fields.jednostka, unit).pack({.side = "left"});
    number(2, "podzialka.label_skala", fields.skala);
    number(3, "podzialka.label_przedzialy", fields.podzialy);
    return fields;
}

/// False when the options make no bar.
bool show_preview(const dialog::Caption& hint, const std::optional<Options>& options) {
    // The legibility check raises for a bar that cannot be made, such as one with too many
    // divisions. Here that becomes an empty preview, so an impossible bar and an unreadable field
    // both end in the red hint.
    const auto preview =
        options ? runtime::or_nothing([&] { return _podglad_czytelnosci(*options); }) : std::nullopt;
    hint.set_text(preview ? preview->text : T("podzialka.hint_dodatnie"));
    hint.restyle({.foreground = !preview ? invalid_red : preview->thinned ? thinned_orange : legible_green});
    return preview.has_value();
}

std::optional<Options> _panel_gui() {
    const dialog::Window window(T("podzialka.tytul_okno"));
    const Fields fields = add_fields(window);
    const auto hint =
        window.label("", {.justify = "left", .anchor = "w", .wrap_length = 380, .padx = 14, .pady = 2})
            .pack({.fill = "x"});
    const auto _przelicz = [&] { show_preview(hint, fields._czytaj()); };
    // The list holds copies of the fields, so this relies on a Choice being a handle to its value
    // and not the value itself.
    for (const auto& field : {fields.wartosc, fields.jednostka, fields.skala, fields.podzialy}) {
        field.on_change(_przelicz);
    }

    std::optional<Options> wynik;
    const auto _ok = [&] {
        const auto options = fields._czytaj();
        // The window stays open with the red hint, so the user can correct the entry.
        if (!show_preview(hint, options)) return;
        wynik = options;
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {T("wspolne.wstaw"), _ok}, {T("wspolne.anuluj"), window.closer()});

    // Fills the hint for the defaults before the first change: 10 m at 1:100 in 5 divisions is 100
    // mm with 6 labels.
    _przelicz();
    window.run();
    return wynik;
}

/// Zero or less silently gives the default, an unreadable entry with a notice.
std::optional<double> _pytaj_float(std::string_view prompt, double domyslny) {
    const auto number = host::ask_number(prompt, domyslny, host::unreadable_notice(_fmt(domyslny)));
    // A cancelled question is empty, fails the first test and passes through unchanged; an entry
    // of 0 or -5 becomes the default.
    return number && *number <= 0.0 ? domyslny : number;
}

std::optional<std::string> _pytaj_tekst(std::string_view prompt, std::string_view domyslny) {
    const auto entry = host::ask_entry(prompt, domyslny);
    // An empty optional does not equal an empty string, so cancelling stays apart from just
    // pressing Enter.
    return entry == "" ? std::string(domyslny) : entry;
}

std::optional<Options> _panel_cli() {
    const auto wartosc = _pytaj_float("Co reprezentuje CALA podzialka (wartosc)", DEF_WARTOSC);
    if (!wartosc) return std::nullopt;
    // The unit is kept as typed: "CM" is written that way on the bar and still measures as
    // centimetres.
    const auto jednostka = _pytaj_tekst("Jednostka podpisu (m/cm/mm/km)", DEF_JEDNOSTKA);
    if (!jednostka) return std::nullopt;
    const auto skala = _pytaj_float("Skala rysunku 1:N (Arkusz, np. 100)", DEF_SKALA);
    if (!skala) return std::nullopt;
    const auto podzialy = host::_pytaj_int("Liczba przedzialow", DEF_PODZIALY);
    if (!podzialy) return std::nullopt;
    return Options{*wartosc, *jednostka, *skala, *podzialy};
}

}  // namespace

// The choice is made before a window is opened; an error inside the window does not lead to the
// command line.
std::optional<Options> _panel() { return dialog::is_available() ? _panel_gui() : _panel_cli(); }

}  // namespace qorv::scale_bar
