// The parts that the suite's dialogs have in common: labelled fields, a hint, and the closing buttons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

// A form is a grid with a label in the first cell of each row and a field in the second.

Entry add_entry_row(const Frame& form, int row, std::string_view label, std::string_view text, int width);

Combo add_combo_row(const Frame& form, int row, std::string_view label,
                    const std::vector<std::string>& choices, std::string_view selected, int width);

/// The width of a drop-down list that shows each choice whole.
int fitting_width(const std::vector<std::string>& choices, int least);

/// A grey note across the window. Without `pady` its padding is the toolkit's.
void add_hint(const Frame& window, std::string_view text, std::optional<int> pady = 2);

struct Button {
    std::string caption;
    Action action;
    std::optional<int> width;  ///< when not given, 12 characters for accepting and 10 for cancelling
};

/// At the right end of the row, `accept` outermost.
void add_buttons_at_right(const Frame& row, const Button& accept, const Button& cancel);

/// Side by side, `accept` first, in a row that is as wide as they are.
void add_button_pair(const Frame& row, const Button& accept, const Button& cancel);

}  // namespace qorv::dialog
