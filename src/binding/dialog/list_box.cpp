/*
 * Builds a tkinter list box with a scroll bar beside it, and sets and reads the chosen row by its
 * number from 0.
 */
#include "binding/dialog/list_box.hpp"

namespace qorv::dialog {

// "TkFixedFont" is only an alias, so Tcl is asked which family it resolves to.
std::string fixed_width_family(const Widget& widget) {
    return runtime::to_text(
        widget.native().attr("tk").attr("call")("font", "actual", "TkFixedFont", "-family"));
}

ListBox::ListBox(const Frame& frame, std::span<const std::string> rows, const Look& look)
    : Widget(runtime::import("tkinter").attr("Listbox")(frame.native(), "activestyle"_a = "dotbox",
                                                        "exportselection"_a = false)) {
    restyle(look);
    place(Pack{.side = "left", .fill = "both", .expand = true});
    for (const std::string& row : rows) native().attr("insert")("end", row);

    const py::object bar =
        runtime::import("tkinter").attr("Scrollbar")(frame.native(), "command"_a = native().attr("yview"));
    bar.attr("pack")("side"_a = "right", "fill"_a = "y");
    // The link needs both directions: the bar's command moves the list, and this moves the bar
    // when the list scrolls otherwise.
    native().attr("configure")("yscrollcommand"_a = bar.attr("set"));
}

// Adds to the selection without clearing an earlier one.
void ListBox::select(std::size_t row) const { native().attr("selection_set")(row); }

std::optional<std::size_t> ListBox::selected() const {
    const py::object rows = native().attr("curselection")();
    if (!runtime::truth(rows)) return std::nullopt;
    return runtime::item(rows, 0).cast<std::size_t>();
}

}  // namespace qorv::dialog
