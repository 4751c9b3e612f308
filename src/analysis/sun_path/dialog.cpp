/*
 * Asks for a latitude, a month, a day and a radius, in a window where the toolkit is available and
 * otherwise by prompts, one after another. Both ways end in `make_options`, so the same limits
 * hold for the month and the day. Choosing a city is only a way to fill in the latitude field, and
 * the city itself is not part of the result.
 */
#include "analysis/sun_path/dialog.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"

namespace qorv::sun_path {
namespace {

using suite::T;

// Has to match a name in `MIASTA`. Its latitude there equals `DEF_SZER`, so the list and the
// latitude field agree when the window opens.
constexpr std::string_view default_city = "Kraków";

struct Fields {
    dialog::Entry szer;
    dialog::Entry mies;
    dialog::Entry dzien;
    dialog::Entry R;

    // Each field falls back to its own default, so one unreadable entry does not discard the
    // others.
    Options read() const {
        return make_options(
            parse_entry(szer.text()).value_or(DEF_SZER), parse_entry(mies.text()).value_or(DEF_MIESIAC),
            parse_entry(dzien.text()).value_or(DEF_DZIEN), parse_positive(R.text()).value_or(DEF_PROMIEN));
    }
};

dialog::Combo add_cities(const dialog::Frame& form) {
    std::vector<std::string> names;
    for (const City& city : MIASTA) names.emplace_back(city.name);
    return dialog::add_combo_row(form, 0, T("slonce.okno_miasto"), names, default_city,
                                 dialog::fitting_width(names, 13));
}

Fields add_fields(const dialog::Frame& form) {
    const auto field = [&](int row, const char* key, double value) {
        return dialog::add_entry_row(form, row, T(key) + ":", _fmt(value), 14);
    };
    // The rows start at 1 because the list of cities takes row 0.
    return {.szer = field(1, "slonce.okno_szer", DEF_SZER),
            .mies = field(2, "slonce.okno_miesiac", DEF_MIESIAC),
            .dzien = field(3, "slonce.okno_dzien", DEF_DZIEN),
            .R = field(4, "slonce.okno_promien", DEF_PROMIEN)};
}

std::optional<Options> ask_in_window() {
    const dialog::Window window(T("slonce.okno_tytul"));
    const auto form = window.frame({.padx = 14, .pady = 12}).pack({.fill = "x"});
    const auto cities = add_cities(form);
    const Fields fields = add_fields(form);
    // The references stay valid because `window.run()` is called before these locals go out of
    // scope. A latitude typed later leaves the city's name in the list, and the typed number
    // counts.
    cities.on_select([&] {
        const auto city = std::ranges::find(MIASTA, cities.text(), &City::name);
        if (city != MIASTA.end()) fields.szer.set_text(_fmt(city->szer));
    });
    dialog::add_hint(window, T("slonce.okno_hint"), std::nullopt);

    // Stays empty unless `_ok` runs, which is how cancelling gives nothing.
    std::optional<Options> wynik;
    const auto _ok = [&] {
        // Read first, while the window and its fields are still there.
        wynik = fields.read();
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {T("slonce.okno_dalej"), _ok},
                                 {T("wspolne.anuluj"), window.closer()});

    fields.szer.focus();
    window.run();
    return wynik;
}

/// A month or a day, of any size and sign. An unreadable entry, one with a decimal comma too, silently gives
/// the default.
std::optional<double> _pytaj_int(std::string_view prompt, int domyslny) {
    const auto entry = host::ask_entry(prompt, std::to_string(domyslny));
    if (!entry) return std::nullopt;
    // Only a missing entry ends the questions. The result keeps its fraction until `make_options`
    // cuts it: 6.7 becomes month 6.
    return parse_number(*entry).value_or(domyslny);
}

std::optional<Options> _panel_cli() {
    const auto szer = host::ask_number(T("slonce.prompt_szer"), DEF_SZER);
    if (!szer) return std::nullopt;
    const auto mies = _pytaj_int(T("slonce.prompt_miesiac"), DEF_MIESIAC);
    if (!mies) return std::nullopt;
    const auto dzien = _pytaj_int(T("slonce.prompt_dzien"), DEF_DZIEN);
    if (!dzien) return std::nullopt;
    const auto R = host::ask_positive(T("slonce.prompt_promien"), DEF_PROMIEN);
    if (!R) return std::nullopt;
    return make_options(*szer, *mies, *dzien, *R);
}

}  // namespace

std::optional<Options> _panel() { return dialog::is_available() ? ask_in_window() : _panel_cli(); }

}  // namespace qorv::sun_path
