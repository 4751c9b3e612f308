/*
 * Asks for the sheet format, in a window where dialogs are available and on the command line
 * otherwise. Both ways end in format_named, so the caller gets one of the formats listed in
 * FORMATY, or nothing after a cancelled window.
 */
#include "sheet/frame/dialog.hpp"

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"

namespace qorv::sheet::frame {
namespace {

using suite::T;

// Case and outer blanks do not matter: " a3 " is read as A3. An empty or unknown answer gives
// upright A4.
Format _panel_cli() { return format_named(to_upper(trim(host::get_line(T("formatka.prompt_format"))))); }

std::optional<Format> ask_in_window() {
    const dialog::Window window(T("formatka.tytul_panel"));
    const auto v_fmt = window.choice("A4");
    const auto v_ori = window.choice("pion");
    const auto sizes = window.frame({.padx = 12, .pady = 10}).pack({.fill = "x"});
    const auto turns = window.frame({.padx = 12}).pack({.fill = "x"});
    const auto buttons = window.frame({.padx = 12, .pady = 10}).pack({.fill = "x"});

    turns.label(T("formatka.orientacja_a4")).grid({.sticky = "w"});
    const auto rb_p = turns.radio(T("formatka.pion_norma"), v_ori, "pion").grid({.column = 1, .sticky = "w"});
    const auto rb_l =
        turns.radio(T("formatka.poziom_odstepstwo"), v_ori, "poziom").grid({.column = 2, .sticky = "w"});
    // Orientation is a choice for A4 alone. The buttons are merely disabled for other sizes and
    // v_ori keeps its value, which is why _ok tests the size too.
    const auto _fmt_zmiana = [&] {
        rb_p.set_enabled(v_fmt.get() == "A4");
        rb_l.set_enabled(v_fmt.get() == "A4");
    };

    const dialog::Font bold{.family = "TkDefaultFont", .size = 10, .bold = true};
    sizes.label(T("formatka.label_format"), {.font = bold}).grid({.sticky = "w"});
    int column = 1;
    for (const Format& format : FORMATY) {
        // A4L has no button of its own. It is reached through A4 with the orientation "poziom".
        if (format.is_landscape_a4()) continue;
        sizes.radio(format.key, v_fmt, format.key, _fmt_zmiana).grid({.column = column++, .sticky = "w"});
    }

    // Stays empty unless _ok runs, so cancelling returns nothing. The callbacks hold references to
    // these locals, which live until run() is over.
    std::optional<Format> wynik;
    const auto _ok = [&] {
        const bool turned = v_fmt.get() == "A4" && v_ori.get() == "poziom";
        wynik = format_named(turned ? "A4L" : v_fmt.get());
        window.close();
    };
    dialog::add_buttons_at_right(buttons, {T("wspolne.wstaw"), _ok}, {T("wspolne.anuluj"), window.closer()});

    window.run();
    return wynik;
}

}  // namespace

std::optional<Format> _panel() { return dialog::is_available() ? ask_in_window() : _panel_cli(); }

}  // namespace qorv::sheet::frame
