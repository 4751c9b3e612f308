// A list of rows to choose one from.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

/// The family of the toolkit's fixed-width font, for rows that are laid out in columns.
std::string fixed_width_family(const Widget& widget);

class ListBox : public Widget {
public:
    /// Fills the frame with the list and its scroll bar.
    /// The look's height counts rows; a width of 0 fits the longest.
    ListBox(const Frame& frame, std::span<const std::string> rows, const Look& look);

    void select(std::size_t row) const;
    std::optional<std::size_t> selected() const;
};

}  // namespace qorv::dialog
