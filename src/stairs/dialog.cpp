#include "stairs/dialog.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "binding/dialog/window.hpp"
#include "common/text.hpp"

namespace qorv::stairs {
namespace {

constexpr int margin = 14;
constexpr int least_list_width = 22;

int list_width(const std::vector<std::string>& choices) {
    int width = least_list_width;
    for (const std::string& choice : choices)
        width = std::max(width, static_cast<int>(text_length(choice)) + 2);
    return width;
}

constexpr dialog::Grid label_cell(int row) { return {.row = row, .sticky = "w", .pady = 2}; }
constexpr dialog::Grid field_cell(int row) {
    return {.row = row, .column = 1, .sticky = "w", .padx = 6, .pady = 2};
}

/// The rows of whichever form is shown.
class FormRows {
public:
    explicit FormRows(dialog::Frame frame) : fld_(std::move(frame)) {}

    /// What was typed into the previous form is dropped.
    void _rebuild(const Form& form) {
        fld_.clear();
        readers_.clear();
        variant_ = form.variant;
        for (int row = 0; const Field& field : form.fields) {
            fld_.label(field.label + ":").grid(label_cell(row));
            const auto place = [&](const auto& widget) {
                widget.grid(field_cell(row++));
                readers_[field.key] = [widget] { return widget.text(); };
            };
            if (field.choices.empty()) {
                place(fld_.entry(field.initial, {.width = 16}));
            } else {
                place(fld_.combo(field.choices, field.initial, {.width = list_width(field.choices)}));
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
    header.label("Wariant:").grid(label_cell(0));
    const auto cbw = header.combo(names, names.front(), {.width = least_list_width}).grid(field_cell(0));
    cbw.on_select([cbw, &forms, &rows] { rows._rebuild(forms.at(static_cast<std::size_t>(cbw.index()))); });
}

}  // namespace

std::optional<Options> _panel(const std::vector<Form>& forms, const suite::StairNorms& norms,
                              std::optional<Variant> force) {
    const dialog::Window window("QORV Schody - generator");
    const Form& first = forms.at(static_cast<std::size_t>(force.value_or(Variant::Plan)));

    const auto header = window.frame({.padx = margin, .pady = 12}).pack({.fill = "x"});
    FormRows rows(window.frame({.padx = margin}).pack({.fill = "x"}));
    if (force) {
        header.label("Schody — " + first.name, {.font = dialog::Font{.family = "", .size = 10, .bold = true}})
            .grid({.column_span = 2, .sticky = "w"});
    } else {
        add_selector(header, forms, rows);
    }
    rows._rebuild(first);
    window
        .label("Po zatwierdzeniu wskażesz punkt(y) na rysunku.",
               {.foreground = "#555", .justify = "left", .padx = margin, .pady = 2})
        .pack({.fill = "x"});

    std::optional<Entries> wynik;
    const auto _ok = [&] {
        wynik = rows.entries();
        window.close();
    };
    const auto buttons = window.frame({.padx = margin, .pady = 10}).pack({.fill = "x"});
    buttons.button("Rysuj >", _ok, {.width = 12}).pack({.side = "right"});
    buttons.button("Anuluj", window.closer(), {.width = 10}).pack({.side = "right", .padx = 6});

    window.run();
    if (!wynik) return std::nullopt;
    return _normalizuj(rows.variant(), *wynik, norms);
}

}  // namespace qorv::stairs
