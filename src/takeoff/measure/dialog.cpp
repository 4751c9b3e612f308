/*
 * Asks for the mode and the label style, in a window where dialogs are available and otherwise by
 * typed questions, and gives both as the same Request. Sides and text along the curve are the
 * defaults either way. Mode::Unknown and a filled `answer` come from the typed path alone, where
 * the caller can quote what was entered.
 */
#include "takeoff/measure/dialog.hpp"

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::measure {
namespace {

using suite::T;

std::optional<Request> _panel(double last_height) {
    const dialog::Window window(T("pomiar.okno_tytul"));
    const auto fields = window.frame({.padx = 14, .pady = 12}).pack({.fill = "x"});
    const auto either = [&](int row, const char* caption, const char* preset, const char* other) {
        return dialog::add_combo_row(fields, row, T(caption), {T(preset), T(other)}, T(preset), 26);
    };
    const auto tryb = either(0, "pomiar.okno_tryb", "pomiar.tryb_boki", "pomiar.tryb_odleglosc");
    // Shown with a decimal comma, 2.5 as 2,5, so parse_positive in _ok has to read that form back.
    const auto h = dialog::add_entry_row(fields, 1, T("pomiar.okno_wysokosc"),
                                         replace_all(_fmt(last_height), ".", ","), 10);
    const auto orient = either(2, "pomiar.okno_orientacja", "pomiar.orient_wzdluz", "pomiar.orient_poziomo");
    dialog::add_hint(window, T("pomiar.okno_hint"));

    // Stays empty unless _ok runs, so leaving the window in another way counts as cancelling. _ok
    // refers to these locals, so it must not be called after window.run() has returned and the
    // function has ended.
    std::optional<Request> request;
    const auto _ok = [&] {
        // `either` lists the preset first and the other choice second, so index 1 is the other one
        // and anything else falls back to the preset.
        request = Request{.mode = tryb.index() == 1 ? Mode::Distance : Mode::Sides,
                          .style = {parse_positive(h.text()).value_or(last_height), orient.index() == 1}};
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {T("pomiar.okno_dalej"), _ok},
                                 {T("wspolne.anuluj"), window.closer()});

    window.run();
    return request;
}

Mode mode_named(std::string_view answer) {
    // The first letter decides, whatever its case: " Bok" and an empty reply give Sides, "odl"
    // gives Distance, "x" gives Unknown.
    const std::string word = to_lower(trim(answer));
    if (word.empty() || word.starts_with('b')) return Mode::Sides;
    return word.starts_with('o') ? Mode::Distance : Mode::Unknown;
}

/// The height is not asked, and Escape at the orientation only means "along".
std::optional<Request> ask_at_command_line(double last_height) {
    const auto answer = host::get_string(T("pomiar.prompt_tryb"));
    if (!answer) return std::nullopt;
    const std::string orientation = host::get_string(T("pomiar.prompt_orientacja")).value_or("");
    return Request{mode_named(*answer), {last_height, to_lower(trim(orientation)).starts_with('p')}, *answer};
}

}  // namespace

std::optional<Request> ask_request(double last_height) {
    return dialog::is_available() ? _panel(last_height) : ask_at_command_line(last_height);
}

}  // namespace qorv::measure
