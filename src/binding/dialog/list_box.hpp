// A list of rows to choose one from.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

class ListBox : public Widget {
public:
    /// Fills the frame with the list and its scroll bar. The height of the look counts rows.
    ListBox(const Frame& frame, std::span<const std::string> rows, const Look& look);

    void select(std::size_t row) const;
    std::optional<std::size_t> selected() const;
};

}  // namespace qorv::dialog
