#include "menu/repair/restart_notice.hpp"

#include "binding/dialog/timer.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "menu/repair/style.hpp"

namespace qorv::menu {
namespace {

using suite::T;

constexpr const char* alert_colour = "#d40000";
constexpr int blink_milliseconds = 550;

/// While it lives, the label's text is red and invisible by turns.
class Blink {
public:
    Blink(const dialog::Window& window, dialog::Caption label) : label_(std::move(label)), timer_(window) {
        tick();
    }

private:
    void tick() {
        runtime::ignore_errors([this] {
            label_.restyle({.foreground = on_ ? alert_colour : window_colour});
            on_ = !on_;
            timer_.start(blink_milliseconds, [this] { tick(); });
        });
    }

    dialog::Caption label_;
    dialog::Timer timer_;
    bool on_ = true;
};

void show_notice() {
    const dialog::Window window(T("cui.okno_restart_tytul"));
    window.restyle({.background = window_colour});
    const auto line = [&](std::string_view key, const dialog::Look& look, dialog::Padding pady) {
        return window.label(T(key), look).pack({.anchor = "w", .padx = 22, .pady = pady});
    };
    line("cui.okno_restart_naglowek", text_look(bold_font(14), "#0a7d33"), {16, 6});
    const auto instruction =
        line("cui.okno_restart_zrestartuj", text_look(bold_font(12), alert_colour), {0, 8});
    line("cui.okno_restart_rysunki", text_look(plain_font(8), note_colour), {0, 12});
    window.button(T("cui.okno_restart_ok"), window.closer(), {.width = 18}).pack({.pady = {0, 16}});

    Blink _blink(window, instruction);
    window.run(dialog::Input::Grabbed);
}

}  // namespace

void _okno_restart(const Log& log) {
    if (!dialog::is_available())
        return log._w("  (bez tk) -> zamknij i otworz Tolvaris, aby wstazka wrocila.");
    if (const auto failure = runtime::attempt(show_notice))
        log._w("  okno-restart BLAD " + failure->summary());
}

}  // namespace qorv::menu
