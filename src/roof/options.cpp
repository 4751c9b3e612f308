/*
 * Asks for the kind of roof, its slope and a few extras, in a window where a toolkit is available
 * and by command-line prompts otherwise. Both ways look the kind up by its code in one table and
 * leave the reading of numbers to the notation functions. An entry that cannot be used is not sent
 * back to the user, as a fallback takes its place. An empty result comes from the window alone,
 * when it closes without being confirmed.
 */
#include "roof/options.hpp"

#include <algorithm>
#include <array>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::roof {
namespace {

using suite::T;

struct KindCode {
    Kind kind;
    std::string_view code;
};

// The window offers the kinds in this order, and each code also ends the key of its label, as in
// "dach.typ_plaski". A new Kind needs a row here, because `code_of` dereferences what it finds
// without a test.
constexpr std::array<KindCode, 5> kinds = {{
    {Kind::Hip, "kopertowy"},
    {Kind::Gable, "dwuspadowy"},
    {Kind::Tent, "namiotowy"},
    {Kind::Shed, "pulpitowy"},
    {Kind::Flat, "plaski"},
}};

// An unknown or empty code means a hip roof, so a prompt left without an answer still gives a
// kind.
Kind kind_of(std::string_view code) {
    const auto found = std::ranges::find(kinds, code, &KindCode::code);
    return found != kinds.end() ? found->kind : Kind::Hip;
}

dialog::Frame section(const dialog::Window& window, int pady) {
    return window.frame({.padx = 14, .pady = pady}).pack({.fill = "x"});
}

dialog::Frame headed_section(const dialog::Window& window, std::string_view heading_key, int pady) {
    const auto frame = section(window, pady);
    frame.label(T(heading_key), {.font = dialog::Font{"TkDefaultFont", 10, true}})
        .grid({.sticky = "w", .pady = 2});
    return frame;
}

dialog::Entry number_field(const dialog::Frame& frame, int row, std::string_view label_key, double initial) {
    frame.label(T(label_key)).grid({.row = row, .sticky = "w", .pady = 2});
    return frame.entry(_fmt(initial), {.width = 10})
        .grid({.row = row, .column = 1, .sticky = "w", .pady = 2});
}

std::optional<Options> _panel() {
    const dialog::Window root(T("dach.okno_tytul"));

    const auto v_typ = root.choice(code_of(Kind::Hip));
    const auto kind = headed_section(root, "dach.okno_rodzaj", 10);
    // Counting starts at 1 because the heading takes row 0 of the same grid.
    for (int row = 1; const KindCode& offered : kinds) {
        kind.radio(T("dach.typ_" + std::string(offered.code)), v_typ, offered.code)
            .grid({.row = row++, .sticky = "w"});
    }

    const auto v_jedn = root.choice("st");
    const auto slope = headed_section(root, "dach.okno_spadek", 2);
    slope.label(T("dach.okno_jednostka")).grid({.row = 1, .sticky = "w"});
    slope.radio(T("dach.okno_stopnie"), v_jedn, "st").grid({.row = 1, .column = 1, .sticky = "w"});
    slope.radio(T("dach.okno_procent"), v_jedn, "proc").grid({.row = 1, .column = 2, .sticky = "w"});
    const auto e = number_field(slope, 2, "dach.okno_wartosc", default_slope);
    const auto e_okap = number_field(slope, 3, "dach.okno_okap", 0.0);
    slope.label(T("dach.okno_okap_hint"), {.foreground = "#777"})
        .grid({.row = 3, .column = 2, .sticky = "w"});

    const auto v_kol = root.flag(true);
    const auto v_obl = root.flag(true);
    const auto switches = section(root, 2);
    switches.check(T("dach.okno_koloruj"), v_kol).pack({.anchor = "w"});
    switches.check(T("dach.okno_oblicz"), v_obl).pack({.anchor = "w"});

    dialog::add_hint(root, T("dach.okno_hint_obrys"));

    // Only `_ok` fills this, so cancelling leaves it empty, and that is how the caller learns of
    // it.
    std::optional<Options> wynik;
    const auto _ok = [&] {
        const SlopeUnit unit = v_jedn.get() == "proc" ? SlopeUnit::Percent : SlopeUnit::Degrees;
        // The fields are read while the window still exists, hence before `close`. A slope of zero
        // becomes the default here.
        wynik = Options{kind_of(v_typ.get()), _przelicz_spadek(unit, e.text()), _parse_okap(e_okap.text()),
                        v_kol.get(), v_obl.get()};
        root.close();
    };
    const auto buttons = section(root, 10);
    dialog::add_buttons_at_right(buttons, {T("dach.okno_dalej"), _ok}, {T("wspolne.anuluj"), root.closer()});

    root.run();
    return wynik;
}

Slope _pyt_spadek() {
    const auto unit = host::get_keyword(T("dach.prompt_jednostka_spadku"), "Stopnie Procent").value;
    // Without an answer the unit is degrees. The first letter decides, so "P" and "Procent" mean
    // the same.
    const bool percent = unit && to_upper(*unit).starts_with('P');
    const std::string entry =
        host::get_line(T("dach.prompt_wartosc_spadku", default_slope, percent ? "%" : " st"));
    return typed_slope(percent ? SlopeUnit::Percent : SlopeUnit::Degrees, entry);
}

Options _panel_cli() {
    const auto keyword =
        host::get_keyword(T("dach.prompt_rodzaj_dachu"), "Kopertowy Dwuspadowy Namiotowy Pulpitowy Plaski")
            .value;
    // In lower case the keywords equal the codes of the table: "Pulpitowy" becomes "pulpitowy".
    // The fields not given here keep their defaults, which means no overhang, with colouring and
    // the report both on.
    return {kind_of(to_lower(trim(keyword.value_or("")))), _pyt_spadek()};
}

}  // namespace

std::string_view code_of(Kind kind) { return std::ranges::find(kinds, kind, &KindCode::kind)->code; }

std::optional<Options> ask_options() { return dialog::is_available() ? _panel() : _panel_cli(); }

}  // namespace qorv::roof
