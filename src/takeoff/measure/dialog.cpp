#include "takeoff/measure/dialog.hpp"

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
    const auto cell = [&](int row, const char* caption) {
        fields.label(T(caption)).grid({.row = row, .sticky = "w", .pady = 2});
        return dialog::Grid{.row = row, .column = 1, .sticky = "w", .padx = 6, .pady = 2};
    };
    const auto either = [&](const dialog::Grid& place, const char* preset, const char* other) {
        return fields.combo({T(preset), T(other)}, T(preset), {.width = 26}).grid(place);
    };

    const auto tryb = either(cell(0, "pomiar.okno_tryb"), "pomiar.tryb_boki", "pomiar.tryb_odleglosc");
    const dialog::Grid height_cell = cell(1, "pomiar.okno_wysokosc");
    const auto h = fields.entry(replace_all(_fmt(last_height), ".", ","), {.width = 10}).grid(height_cell);
    const auto orient =
        either(cell(2, "pomiar.okno_orientacja"), "pomiar.orient_wzdluz", "pomiar.orient_poziomo");
    window.label(T("pomiar.okno_hint"), {.foreground = "#555", .justify = "left", .padx = 14, .pady = 2})
        .pack({.fill = "x"});

    std::optional<Request> request;
    const auto _ok = [&] {
        request = Request{.mode = tryb.index() == 1 ? Mode::Distance : Mode::Sides,
                          .style = {parse_positive(h.text()).value_or(last_height), orient.index() == 1}};
        window.close();
    };
    const auto buttons = window.frame({.padx = 14, .pady = 10}).pack({.fill = "x"});
    buttons.button(T("pomiar.okno_dalej"), _ok, {.width = 12}).pack({.side = "right"});
    buttons.button(T("wspolne.anuluj"), window.closer(), {.width = 10}).pack({.side = "right", .padx = 6});

    window.run();
    return request;
}

Mode mode_named(std::string_view answer) {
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
