/*
 * Gives the user's choice of style and height as one Arrow, or nothing when the user cancels. A
 * window with radio buttons and a live preview is tried first; if that attempt fails, the
 * failure's type name is printed and the same two things are asked at the command line. Both ways
 * start from the same default style and height. In the window the chosen key is shared state: the
 * radio buttons set it, and the preview and the insert button read it.
 */
#include "symbols/north_arrow/dialog.hpp"

#include <algorithm>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::north_arrow {
namespace {

using suite::T;

constexpr std::string_view default_style = "kompas";
constexpr int preview_width = 180;
constexpr int preview_height = 220;
constexpr int preview_margin = 44;

/// The figure at height 100, fitted to the canvas.
void _rysuj_podglad(const dialog::Canvas& canvas, const Style& style) {
    canvas.clear();
    const Ops ops = style.figure({}, 100.0);
    const auto box = bounds(points_of(ops));
    if (!box) return;

    // The longer side of the box gets 180 - 44 = 136 pixels, and the floor of 1.0 keeps a box
    // without extent from dividing by zero. The width serves for both directions because the
    // canvas is taller than it is wide.
    const double scale = (preview_width - preview_margin) / std::max({box->width(), box->height(), 1.0});
    const auto pixel = [&](Point p) {
        const Point offset = scale * (p - box->centre());
        // Canvas rows count downwards, so y is subtracted. For "prosta", 100 high and centred at
        // 50, the scale is 1.36 and the apex lands on row 110 - 68 = 42.
        return Point{preview_width / 2.0 + offset.x, preview_height / 2.0 - offset.y};
    };
    for (const Op& op : ops) {
        Points pixels = points_of({op});
        std::ranges::transform(pixels, pixels.begin(), pixel);
        if (op.as<Solid>()) {
            canvas.fill(pixels);
        } else if (const auto* outline = op.as<Polyline>()) {
            // The canvas line is open, so a closed outline repeats its first point.
            if (outline->closed) pixels.push_back(pixels.front());
            canvas.line(pixels);
        }
    }
    canvas.text(pixel({0.0, 118.0}), "N", {.family = "Georgia", .size = 13, .bold = true});
}

std::optional<Arrow> ask_in_window() {
    const dialog::Window window("QORV Strzalka północy");
    window.label(T("pn.okno_wybierz_styl"), {.font = dialog::Font{.size = 10, .bold = true}})
        .grid({.row = 0, .column_span = 2, .sticky = "w", .padx = 12, .pady = {12, 6}});

    const auto chosen = window.choice(default_style);
    const auto canvas =
        window
            .canvas(
                {.width = preview_width, .height = preview_height, .background = "white", .outline = "#999"})
            .grid({.row = 1, .column = 1, .padx = 12, .pady = 6});
    // The callbacks hold references to locals of this function, so they must not outlive
    // window.run().
    const auto _upd = [&] { _rysuj_podglad(canvas, style_named(chosen.get())); };

    const auto styles = window.frame().grid({.row = 1, .sticky = "n", .padx = {12, 0}, .pady = 6});
    for (const Style& style : STYLE) {
        styles.radio(T("pn.styl_" + std::string(style.key)), chosen, style.key, _upd).pack({.anchor = "w"});
    }

    const auto size = window.frame().grid({.row = 2, .column_span = 2, .pady = {4, 0}});
    size.label(T("pn.okno_wysokosc")).pack({.side = "left", .padx = {0, 6}});
    const auto height = size.entry(_fmt(DEF_ROZMIAR), {.width = 10}).pack({.side = "left"});

    // Stays empty unless _ok runs, which is how cancelling gives nothing.
    std::optional<Arrow> wynik;
    const auto _ok = [&] {
        wynik = Arrow{style_named(chosen.get()), parse_positive(height.text()).value_or(DEF_ROZMIAR)};
        window.close();
    };
    const auto buttons = window.frame().grid({.row = 3, .column_span = 2, .pady = 12});
    dialog::add_button_pair(buttons, {T("wspolne.wstaw"), _ok}, {T("wspolne.anuluj"), window.closer()});

    // Without this first call the canvas would stay blank until a style is picked.
    _upd();
    height.focus();
    window.run();
    return wynik;
}

/// The first letter is enough; an entry that fits no style gives the default.
std::optional<Style> _pytaj_wybor() {
    const auto entry = host::ask_entry(T("pn.prompt_styl"), to_upper(default_style));
    if (!entry) return std::nullopt;
    const std::string typed = to_lower(*entry);
    // The keys begin with p, s, r, w, k and i, so one letter decides: "S" gives "strzalka" and "x"
    // the default. A new style that shares a first letter with an earlier one could not be reached
    // here.
    const auto found =
        std::ranges::find_if(STYLE, [&](const Style& style) { return typed.starts_with(style.key[0]); });
    return found != STYLE.end() ? *found : style_named(default_style);
}

std::optional<Arrow> ask_at_command_line() {
    const auto style = _pytaj_wybor();
    if (!style) return std::nullopt;
    const auto height = host::ask_positive(T("pn.prompt_wysokosc"), DEF_ROZMIAR);
    if (!height) return std::nullopt;
    return Arrow{*style, *height};
}

}  // namespace

std::optional<Arrow> _panel_wybor() {
    std::optional<Arrow> arrow;
    // Cancelling is not a failure: it returns an empty arrow and does not lead on to the command
    // line.
    const auto failure = runtime::attempt([&] { arrow = ask_in_window(); });
    if (!failure) return arrow;
    host::print(T("pn.msg_panel_niedostepny", failure->type_name()));
    return ask_at_command_line();
}

}  // namespace qorv::north_arrow
