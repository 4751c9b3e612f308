#include "symbols/boundary/dialog.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "binding/dialog/window.hpp"

namespace qorv::boundary {
namespace {

constexpr Options console_options{.fmt_az = AzimuthFormat::Stopnie, .wykaz = false};

/// A labelled menu of values, each shown under its name.
template <class Value>
class Menu {
public:
    Menu(const dialog::Frame& form, int row, std::string_view label, std::vector<Value> values, Value initial,
         auto name_of_value)
        : values_(std::move(values)), chosen_(form.choice(std::invoke(name_of_value, initial))) {
        for (const Value& value : values_) names_.emplace_back(std::invoke(name_of_value, value));
        form.label(label).grid({.row = row, .sticky = "w"});
        form.menu(names_, chosen_).grid({.row = row, .column = 1, .sticky = "w", .padx = 6});
    }

    Value get() const {
        return values_.at(
            static_cast<std::size_t>(std::ranges::find(names_, chosen_.get()) - names_.begin()));
    }

private:
    std::vector<Value> values_;
    std::vector<std::string> names_;
    dialog::Choice chosen_;
};

std::optional<Options> ask_in_window() {
    using enum AzimuthFormat;
    constexpr Options initial;
    const dialog::Window window("QORV Opis granicy działki");
    window
        .label("Opis granicy: długość + azymut kazdego boku.",
               {.font = dialog::Font{.size = 10, .bold = true}})
        .pack({.anchor = "w", .padx = 12, .pady = {12, 6}});

    const auto form = window.frame().pack({.anchor = "w", .padx = 18});
    const Menu<DrawingUnit> jed(form, 0, "Jednostka rysunku:", {millimetre, centimetre, metre}, initial.jed,
                                &DrawingUnit::name);
    const Menu<AzimuthFormat> format(form, 1, "Format azymutu:", {Grady, Stopnie, Dms}, initial.fmt_az,
                                     name_of);
    const Menu<int> skala(form, 2, "Skala tabeli 1:", {100, 200, 500, 1000}, initial.skala,
                          [](int n) { return std::to_string(n); });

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

    std::optional<Options> res;
    const auto _ok = [&] {
        res = Options{jed.get(), format.get(), skala.get(), tabela.get(), wykaz.get(), etykiety.get()};
        window.close();
    };
    const auto buttons = window.frame().pack({.pady = 12});
    buttons.button("Dalej >", _ok, {.width = 12}).pack({.side = "left", .padx = 6});
    buttons.button("Anuluj", window.closer(), {.width = 10}).pack({.side = "left", .padx = 6});

    window.run();
    return res;
}

}  // namespace

std::optional<Options> _panel() { return dialog::is_available() ? ask_in_window() : console_options; }

}  // namespace qorv::boundary
