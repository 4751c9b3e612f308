/*
 * Obtains the options for describing a boundary, from a window where a toolkit is available and
 * from constants otherwise. The window starts from the default Options, and its widgets are read
 * back together when the user confirms.
 */
#include "symbols/boundary/dialog.hpp"

#include <string>

#include "binding/dialog/form.hpp"
#include "binding/dialog/menu.hpp"
#include "binding/dialog/window.hpp"

namespace qorv::boundary {
namespace {

// Differs from the window's initial values in two ways: azimuths in degrees, and no coordinate
// list. The scale of 500 and metres remain, which gives a text height of 2.5 * 500 / 1000 = 1.25.
constexpr Options console_options{.fmt_az = AzimuthFormat::Stopnie, .wykaz = false};

std::optional<Options> ask_in_window() {
    using enum AzimuthFormat;
    constexpr Options initial;
    const dialog::Window window("QORV Opis granicy działki");
    window
        .label("Opis granicy: długość + azymut kazdego boku.",
               {.font = dialog::Font{.size = 10, .bold = true}})
        .pack({.anchor = "w", .padx = 12, .pady = {12, 6}});

    const auto form = window.frame().pack({.anchor = "w", .padx = 18});
    const dialog::Menu<DrawingUnit> jed(form, 0, "Jednostka rysunku:", {millimetre, centimetre, metre},
                                        initial.jed, &DrawingUnit::name);
    const dialog::Menu<AzimuthFormat> format(form, 1, "Format azymutu:", {Grady, Stopnie, Dms},
                                             initial.fmt_az, name_of);
    const dialog::Menu<int> skala(form, 2, "Skala tabeli 1:", {100, 200, 500, 1000}, initial.skala,
                                  [](int n) { return std::to_string(n); });

    // The returned flag is what _ok reads later, so each switch must keep its own.
    const auto add_switch = [&](std::string_view text, bool on, dialog::Padding pady = 0) {
        const dialog::Flag flag = window.flag(on);
        window.check(text, flag).pack({.anchor = "w", .padx = 18, .pady = pady});
        return flag;
    };
    const auto tabela = add_switch("Wstaw tabelę zbiorczą (Bok | Długość | Azymut)", initial.tabela, {8, 0});
    const auto wykaz = add_switch("Wykaz współrzędnych (Nr | X | Y, układ geodezyjny)", initial.wykaz);
    const auto etykiety = add_switch("Etykietuj boki na rysunku", initial.etykiety);
    window
        .label("grady=137,17g (gon 400, standard PL)   stopnie=123,45°   dms=123°45'", {.foreground = "#666"})
        .pack({.anchor = "w", .padx = 18, .pady = 4});

    // Stays empty unless _ok runs, which is how cancelling reaches the caller.
    std::optional<Options> res;
    const auto _ok = [&] {
        // The values are matched by position, so they must follow the order of the members of
        // Options. The three switches are all bool, and swapping them would still compile.
        res = Options{jed.get(), format.get(), skala.get(), tabela.get(), wykaz.get(), etykiety.get()};
        window.close();
    };
    const auto buttons = window.frame().pack({.pady = 12});
    dialog::add_button_pair(buttons, {"Dalej >", _ok}, {"Anuluj", window.closer()});

    // The callbacks refer to locals of this function, so the result may be returned only once the
    // window has finished.
    window.run();
    return res;
}

}  // namespace

std::optional<Options> _panel() { return dialog::is_available() ? ask_in_window() : console_options; }

}  // namespace qorv::boundary
