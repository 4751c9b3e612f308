/*
 * Builds the rows, the hint and the closing buttons out of frame widgets, so that column
 * positions, paddings and usual widths are set in one place. The row functions share
 * `labelled_cell`, and the button functions share `make_button` and differ in the side they pack
 * to.
 */
#include "binding/dialog/form.hpp"

#include <algorithm>

#include "common/text.hpp"

namespace qorv::dialog {
namespace {

constexpr int accept_width = 12;
constexpr int cancel_width = 10;

/// Places the label, and gives the cell beside it.
Grid labelled_cell(const Frame& form, int row, std::string_view label) {
    form.label(label).grid({.row = row, .sticky = "w", .pady = 2});
    return {.row = row, .column = 1, .sticky = "w", .padx = 6, .pady = 2};
}

Caption make_button(const Frame& row, const Button& button, int usual_width) {
    // A width given with the button wins over the usual one.
    return row.button(button.caption, button.action, {.width = button.width.value_or(usual_width)});
}

}  // namespace

Entry add_entry_row(const Frame& form, int row, std::string_view label, std::string_view text, int width) {
    const Grid cell = labelled_cell(form, row, label);
    return form.entry(text, {.width = width}).grid(cell);
}

Combo add_combo_row(const Frame& form, int row, std::string_view label,
                    const std::vector<std::string>& choices, std::string_view selected, int width) {
    const Grid cell = labelled_cell(form, row, label);
    return form.combo(choices, selected, {.width = width}).grid(cell);
}

// The longest choice plus two, but no less than `least`: lengths of 6 and 19 with a least of 13
// give 21. An empty list gives `least`.
int fitting_width(const std::vector<std::string>& choices, int least) {
    int width = least;
    for (const std::string& choice : choices)
        width = std::max(width, static_cast<int>(text_length(choice)) + 2);
    return width;
}

void add_hint(const Frame& window, std::string_view text, std::optional<int> pady) {
    window.label(text, {.foreground = "#555", .justify = "left", .padx = 14, .pady = pady})
        .pack({.fill = "x"});
}

void add_buttons_at_right(const Frame& row, const Button& accept, const Button& cancel) {
    // The first widget packed to the right takes the outer edge, so the order of these two lines
    // decides the order of the buttons.
    make_button(row, accept, accept_width).pack({.side = "right"});
    make_button(row, cancel, cancel_width).pack({.side = "right", .padx = 6});
}

void add_button_pair(const Frame& row, const Button& accept, const Button& cancel) {
    make_button(row, accept, accept_width).pack({.side = "left", .padx = 6});
    make_button(row, cancel, cancel_width).pack({.side = "left", .padx = 6});
}

}  // namespace qorv::dialog
