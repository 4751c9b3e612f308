#include "menu/repair/version_dialog.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "binding/dialog/list_box.hpp"
#include "binding/dialog/window.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/local_time.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "menu/repair/style.hpp"

namespace qorv::menu {
namespace {

using suite::T;
using Versions = std::span<const MenuVersion>;

constexpr int dialog_margin = 16;
constexpr const char* prose_colour = "#444";

std::string kind_text(const std::string& typ) {
    if (typ.starts_with("baseline")) return T("cui.typ_baseline");
    return typ == "auto" ? T("cui.typ_auto") : typ;
}

std::string _fmt(const MenuVersion& w) {
    const std::string time =
        runtime::or_else([&] { return runtime::local_time_text(w.mtime, "%Y-%m-%d %H:%M"); }, "?");
    return fmt::format("{}  {}  {:<7}  [{}]", align_left(kind_text(w.typ), 22), time,
                       fmt::format("{} KB", w.rozmiar / 1024),
                       T(w.zdrowy ? "cui.stan_ok" : "cui.stan_uszkodzony"));
}

void add_line(const dialog::Window& window, std::string_view key, const dialog::Look& look,
              dialog::Padding pady) {
    window.label(T(key), look).pack({.anchor = "w", .padx = dialog_margin, .pady = pady});
}

/// Offers the first healthy version, and so the baseline before any snapshot.
void add_recommendation(const dialog::Window& window, Versions versions,
                        const std::function<void(const MenuVersion&)>& choose) {
    const auto najnowszy = std::ranges::find_if(versions, &MenuVersion::zdrowy);
    const bool found = najnowszy != versions.end();
    const dialog::Look look = {.font = bold_font(11),
                               .foreground = "#ffffff",
                               .background = found ? "#2f6bff" : "#c3cfe6",
                               .padx = 12,
                               .pady = 6,
                               .pressed_foreground = "#ffffff",
                               .pressed_background = "#1f56e0",
                               .relief = "raised",
                               .border_width = 2,
                               .cursor = found ? "hand2" : "arrow"};
    dialog::Action action;
    if (found) action = [=] { choose(*najnowszy); };
    window.button(T("cui.okno_odzyskaj"), action, look)
        .pack({.fill = "x", .padx = dialog_margin, .pady = {2, 4}})
        .set_enabled(found);
    add_line(window, "cui.okno_zalecane", text_look(plain_font(8), note_colour), {0, 10});
}

dialog::ListBox add_list(const dialog::Window& window, Versions versions) {
    add_line(window, "cui.okno_albo_wybierz", text_look(plain_font(9), prose_colour), 0);
    const auto frame = window.frame({.background = window_colour})
                           .pack({.fill = "both", .expand = true, .padx = dialog_margin, .pady = {4, 6}});
    std::vector<std::string> rows;
    for (const MenuVersion& version : versions) rows.push_back(_fmt(version));
    const dialog::ListBox list(
        frame, rows,
        {.width = 0,
         .height = std::clamp(static_cast<int>(rows.size()), 3, 8),
         .font = dialog::Font{runtime::is_windows() ? "Consolas" : dialog::fixed_width_family(window), 9}});
    list.select(0);
    return list;
}

VersionChoice ask_in_window(Versions versions) {
    VersionChoice wybor{VersionChoice::Kind::Cancelled};
    const dialog::Window window(T("cui.okno_tytul"));
    const auto _zatw = [&](const MenuVersion& version) {
        wybor = {VersionChoice::Kind::Chosen, version.sciezka};
        window.close();
    };

    window.restyle({.background = window_colour});
    add_line(window, "cui.okno_naglowek", text_look(bold_font(14), "#001E4D"), {14, 2});
    add_line(window, "cui.okno_podtytul", text_look(plain_font(9), prose_colour), {0, 10});
    add_recommendation(window, versions, _zatw);
    const auto list = add_list(window, versions);
    const auto _zatw_wybrana = [&] {
        if (const auto row = list.selected()) _zatw(versions[*row]);
    };

    const auto buttons = window.frame({.background = window_colour})
                             .pack({.fill = "x", .padx = dialog_margin, .pady = {2, 14}});
    buttons.button(T("wspolne.anuluj"), window.closer(), {.width = 10}).pack({.side = "right"});
    buttons.button(T("cui.okno_przywroc_wybrana"), _zatw_wybrana, {.width = 18})
        .pack({.side = "right", .padx = {0, 8}});

    window.run(dialog::Input::Grabbed);
    return wybor;
}

}  // namespace

VersionChoice _okno(const Log& log, std::span<const MenuVersion> wersje) {
    VersionChoice choice{VersionChoice::Kind::NoDialog};
    if (const auto missing = runtime::attempt(dialog::load_toolkit)) {
        log._w(fmt::format("  tkinter niedostepny ({}) -> CLI fallback", missing->message()));
    } else if (const auto failure = runtime::attempt([&] { choice = ask_in_window(wersje); })) {
        log._w("  okno BLAD " + failure->summary());
    }
    return choice;
}

}  // namespace qorv::menu
