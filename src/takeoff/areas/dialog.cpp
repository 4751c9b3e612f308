/*
 * Gathers the Options of a takeoff. With a toolkit, _panel builds the window from the defaults of
 * Options, binds the controls to variables, and reads them together when the user confirms.
 * Otherwise one typed answer picks the mode and the other options keep their defaults.
 */
#include "takeoff/areas/dialog.hpp"

#include "binding/dialog/form.hpp"
#include "binding/dialog/menu.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"

namespace qorv::areas {
namespace {

using suite::T;

constexpr int indent = 18;

std::optional<Options> _panel() {
    const Options preset;
    const dialog::Window window(T("pola.okno_tytul"));
    window.label(T("pola.okno_co_robimy"), {.font = dialog::Font{.size = 10, .bold = true}})
        .pack({.anchor = "w", .padx = 12, .pady = {12, 2}});

    const auto vtryb = window.choice("obiekty");
    const auto modes = window.frame().pack({.anchor = "w", .padx = indent});
    modes.radio(T("pola.okno_tryb_obiekty"), vtryb, "obiekty").pack({.anchor = "w"});
    modes.radio(T("pola.okno_tryb_pomieszczenia"), vtryb, "pomieszczenia").pack({.anchor = "w"});
    // The word must match the one given to the radio button; whatever else is read counts as
    // Objects.
    const auto mode = [&] { return vtryb.get() == "pomieszczenia" ? Mode::Rooms : Mode::Objects; };

    const auto drawing = window.frame().pack({.anchor = "w", .padx = indent, .pady = {8, 0}});
    const dialog::Menu<DrawingUnit> vjed(drawing, 0, T("pola.okno_jednostka"),
                                         {millimetre, centimetre, metre}, preset.jed, &DrawingUnit::name);
    const dialog::Menu<int> vskala(drawing, 1, T("pola.okno_skala"), {50, 100, 200, 500}, preset.skala,
                                   [](int scale) { return std::to_string(scale); });

    const auto vopis = window.flag(preset.opis);
    window.check(T("pola.okno_opis"), vopis).pack({.anchor = "w", .padx = indent, .pady = {8, 0}});
    const auto labels = window.frame().pack({.anchor = "w", .padx = 2 * indent});
    const dialog::Menu<Content> vtresc(
        labels, 0, T("pola.okno_tresc"), {Content::Both, Content::Number, Content::Area}, preset.tresc,
        [](Content content) { return T(std::string("pola.tresc_") + word_of(content)); });

    const auto vtab = window.flag(preset.tabela);
    const auto cb_tab = window.check(T("pola.okno_tabela"), vtab).pack({.anchor = "w", .padx = indent});
    const auto lbl_tab = window.label("", {.foreground = "#a00"}).pack({.anchor = "w", .padx = 2 * indent});
    // The table belongs to the objects mode. Choosing rooms clears and disables its box, so the
    // tick cannot survive into the result; going back enables the box again but does not restore
    // the tick.
    vtryb.on_change([&] {
        const bool rooms = mode() == Mode::Rooms;
        if (rooms) vtab.set(false);
        cb_tab.set_enabled(!rooms);
        lbl_tab.set_text(rooms ? T("pola.okno_tab_disabled") : "");
    });

    const auto vcsv = window.flag(preset.csv);
    window.check(T("pola.okno_csv"), vcsv).pack({.anchor = "w", .padx = indent});
    window.label(T("pola.okno_hint"), {.foreground = "#666"})
        .pack({.anchor = "w", .padx = indent, .pady = {0, 4}});

    // Stays empty unless _ok runs, which is how a cancelled window is told from a confirmed one.
    std::optional<Options> res;
    const auto _ok = [&] {
        // The values are given by position and must follow the order of the fields in Options.
        res = Options{mode(), vjed.get(), vskala.get(), vopis.get(), vtresc.get(), vtab.get(), vcsv.get()};
        window.close();
    };
    const auto buttons = window.frame().pack({.pady = 12});
    dialog::add_button_pair(buttons, {T("pola.okno_dalej"), _ok}, {T("wspolne.anuluj"), window.closer()});

    // The handlers hold references to locals of this function, so the window has to finish running
    // before the return.
    window.run();
    return res;
}

}  // namespace

std::optional<Options> ask_options() {
    if (dialog::is_available()) return _panel();
    // " Pom " becomes "pom" and means rooms; an empty or absent answer means objects.
    const std::string answer = host::get_string(T("pola.prompt_tryb")).value_or("");
    return Options{.tryb = to_lower(trim(answer)).starts_with('p') ? Mode::Rooms : Mode::Objects};
}

}  // namespace qorv::areas
