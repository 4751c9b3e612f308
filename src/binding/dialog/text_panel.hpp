// Several lines of text that the user can read and copy, but not edit.
#pragma once

#include <string_view>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

class TextPanel : public Placeable<TextPanel> {
public:
    /// The width and the height of the look count characters and lines. Lines wrap between words.
    TextPanel(const Frame& frame, const Look& look);

    void set_text(std::string_view text) const;
};

}  // namespace qorv::dialog
