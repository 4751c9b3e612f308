/*
 * Keeps a tkinter Text disabled except while its content is replaced.
 */
#include "binding/dialog/text_panel.hpp"

namespace qorv::dialog {

TextPanel::TextPanel(const Frame& frame, const Look& look)
    : Placeable(runtime::import("tkinter").attr("Text")(frame.native(), "wrap"_a = "word")) {
    restyle(look);
    set_enabled(false);
}

void TextPanel::set_text(std::string_view text) const {
    // Tk ignores edits to a disabled text, even those from code.
    set_enabled(true);
    native().attr("delete")("1.0", "end");
    native().attr("insert")("end", text);
    set_enabled(false);
}

}  // namespace qorv::dialog
