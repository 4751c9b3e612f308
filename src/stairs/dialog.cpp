/*
 * Shows the stair forms in one window and turns what was entered into options. The panel starts on
 * the form of the forced variant or on the plan, and offers a selector only when nothing was
 * forced. Each switch of form rebuilds the rows together with one reader per field key. Confirming
 * collects the texts through these readers before the window closes, and they are interpreted only
 * once the window's loop has ended.
 */
#include "stairs/dialog.hpp"

#include <functional>
#include <utility>

#include "binding/dialog/form.hpp"
#include "binding/dialog/window.hpp"

namespace qorv::stairs {
namespace {

constexpr int margin = 14;
constexpr int least_list_width = 22;

/// The rows of whichever form is shown.
class FormRows {
public:
    explicit FormRows(dialog::Frame frame) : fld_(std::move(frame)) {}

    /// What was typed into the previous form is dropped.
    void _rebuild(const Form& form) {
        // Rows and readers go together. A reader left behind, such as that of `ri` after a switch
        // from arc to plan, would still be asked by `entries` although its form is gone.
        fld_.clear();
        readers_.clear();
        variant_ = form.variant;
        for (int row = 0; const Field& field : form.fields) {
            const auto keep = [&](const auto& widget) {
                // The reader keeps its own copy of the widget, since the reference is only good
                // for this call, and fetches the text when asked, not now.
                readers_[field.key] = [widget] { return widget.text(); };
            };
            const std::string label = field.label + ":";
            if (field.choices.empty()) {
                keep(dialog::add_entry_row(fld_, row++, label, field.initial, 16));
            } else {
                const int width = dialog::fitting_width(field.choices, least_list_width);
                keep(dialog::add_combo_row(fld_, row++, label, field.choices, field.initial, width));
            }
        }
    }

    Variant variant() const { return variant_; }

    Entries entries() const {
        Entries texts;
        for (const auto& [key, read] : readers_) texts[key] = read();
        return texts;
    }

private:
    dialog::Frame fld_;
    Variant variant_ = Variant::Plan;
    std::map<std::string_view, std::function<std::string()>> readers_;
};

void add_selector(const dialog::Frame& header, const std::vector<Form>& forms, FormRows& rows) {
    std::vector<std::string> names;
    for (const Form& form : forms) names.push_back(form.name);
    const auto cbw = dialog::add_combo_row(header, 0, "Wariant:", names, names.front(), least_list_width);
    // The position in the list doubles as the index into `forms`, so the names must stay in that
    // order. Both `forms` and `rows` are held by reference and have to outlive the window's loop,
    // as they do in `_panel`.
    cbw.on_select([cbw, &forms, &rows] { rows._rebuild(forms.at(static_cast<std::size_t>(cbw.index()))); });
}

}  // namespace

std::optional<Options> _panel(const std::vector<Form>& forms, const suite::StairNorms& norms,
                              std::optional<Variant> force) {
    const dialog::Window window("QORV Schody - generator");
    // The variant's number is the index here, which relies on the order kept by `make_forms`. Plan
    // is also the name on which the selector starts, so list and rows agree at first.
    const Form& first = forms.at(static_cast<std::size_t>(force.value_or(Variant::Plan)));

    const auto header = window.frame({.padx = margin, .pady = 12}).pack({.fill = "x"});
    FormRows rows(window.frame({.padx = margin}).pack({.fill = "x"}));
    if (force) {
        header.label("Schody — " + first.name, {.font = dialog::Font{.family = "", .size = 10, .bold = true}})
            .grid({.column_span = 2, .sticky = "w"});
    } else {
        add_selector(header, forms, rows);
    }
    // The selector rebuilds only when a choice is made, so the first form has to be filled in
    // here.
    rows._rebuild(first);
    dialog::add_hint(window, "Po zatwierdzeniu wskażesz punkt(y) na rysunku.");

    std::optional<Entries> wynik;
    const auto _ok = [&] {
        wynik = rows.entries();
        window.close();
    };
    const auto buttons = window.frame({.padx = margin, .pady = 10}).pack({.fill = "x"});
    dialog::add_buttons_at_right(buttons, {"Rysuj >", _ok}, {"Anuluj", window.closer()});

    window.run();
    // Only `_ok` sets `wynik`, so leaving the loop in another way counts as cancelling.
    if (!wynik) return std::nullopt;
    // The variant comes from the rows and not from `force`, because the selector may have changed
    // it.
    return _normalizuj(rows.variant(), *wynik, norms);
}

}  // namespace qorv::stairs
