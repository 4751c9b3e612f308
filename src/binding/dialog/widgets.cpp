/*
 * Wraps tkinter objects in typed handles and translates looks, cells and slots into Tk options. A
 * frame is the factory: its methods create a child, mostly through `make`, and return the handle,
 * whose methods then call the Python object. Actions pass through `callback`, which fits one C++
 * function without parameters to tkinter's differing signatures. Choices and flags are tkinter
 * variables, shared between the widgets and the code that reads them.
 */
#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {
namespace {

py::tuple font_of(const Font& font) {
    return py::make_tuple(font.family, font.size, font.bold ? "bold" : "normal");
}

py::tuple pair_of(Padding padding) { return py::make_tuple(padding.before, padding.after); }

// Gives only the options that are set, so `restyle` with a partial look leaves the others as they
// were.
py::dict options_of(const Look& look) {
    py::dict options;
    const auto set = [&](const char* name, const auto& value) {
        // Tests whether a value is present, not whether it is zero: a width of 0 is passed on,
        // while an unset width or a null string is skipped.
        if (value) options[name] = value;
    };
    set("width", look.width);
    set("height", look.height);
    set("foreground", look.foreground);
    set("background", look.background);
    set("justify", look.justify);
    set("anchor", look.anchor);
    set("wraplength", look.wrap_length);
    set("padx", look.padx);
    set("pady", look.pady);
    set("activeforeground", look.pressed_foreground);
    set("activebackground", look.pressed_background);
    set("relief", look.relief);
    set("borderwidth", look.border_width);
    set("cursor", look.cursor);
    set("selectcolor", look.indicator);
    set("highlightbackground", look.outline);
    // The outline is Tk's focus ring in its unfocused colour, which shows only when the ring has a
    // thickness.
    if (look.outline) options["highlightthickness"] = 1;
    if (look.font) options["font"] = font_of(*look.font);
    return options;
}

/// pybind11 turns a C++ exception into a Python one before it can reach the toolkit's C code.
py::object callback(Action action) {
    // Accepts any positional arguments and drops them: a button's command passes none, a binding
    // passes an event, and a variable's trace passes three strings.
    return py::cpp_function([action = std::move(action)](const py::args&) {
        // Calling an empty function would throw, so a widget without an action does nothing.
        if (action) action();
    });
}

// An option must not come both in `options` and in the look, because Python rejects a repeated
// keyword.
template <class... Options>
py::object make(const char* kind, const Frame& parent, const Look& look, Options&&... options) {
    return runtime::import("tkinter").attr(kind)(parent.native(), std::forward<Options>(options)...,
                                                 **options_of(look));
}

std::vector<double> flattened(std::span<const Point> points) {
    std::vector<double> coordinates;
    // Tk takes coordinates as one flat list: (1, 2) and (3, 4) become 1, 2, 3, 4.
    for (const Point p : points) coordinates.insert(coordinates.end(), {p.x, p.y});
    return coordinates;
}

}  // namespace

void Widget::restyle(const Look& look) const { widget_.attr("configure")(**options_of(look)); }

void Widget::set_enabled(bool enabled) const {
    widget_.attr("configure")("state"_a = enabled ? "normal" : "disabled");
}

void Widget::focus() const { widget_.attr("focus_set")(); }

void Widget::on(const char* event, Action action) const {
    // Replaces an earlier binding of the same event on this widget.
    widget_.attr("bind")(event, callback(std::move(action)));
}

// Tk refuses to mix grid and pack among the children of one parent, so siblings have to use the
// same kind of place.
void Widget::place(const Grid& cell) const {
    widget_.attr("grid")("row"_a = cell.row, "column"_a = cell.column, "columnspan"_a = cell.column_span,
                         "rowspan"_a = cell.row_span, "sticky"_a = cell.sticky, "padx"_a = pair_of(cell.padx),
                         "pady"_a = pair_of(cell.pady));
}

void Widget::place(const Pack& slot) const {
    widget_.attr("pack")("side"_a = slot.side, "anchor"_a = slot.anchor, "fill"_a = slot.fill,
                         "expand"_a = slot.expand, "padx"_a = pair_of(slot.padx),
                         "pady"_a = pair_of(slot.pady));
}

void Caption::set_text(std::string_view text) const { native().attr("configure")("text"_a = text); }

std::string Entry::text() const { return runtime::to_text(native().attr("get")()); }

void Entry::set_text(std::string_view text) const {
    // Inserting alone would put the new text in front of the old.
    native().attr("delete")(0, "end");
    native().attr("insert")(0, text);
}

std::string Combo::text() const { return runtime::to_text(native().attr("get")()); }
// Gives -1 when the text shown is not among the choices.
int Combo::index() const { return native().attr("current")().cast<int>(); }
// Does not raise the event that a choice by the user does, so handlers for that event do not run.
void Combo::select(std::string_view text) const { native().attr("set")(text); }

void Canvas::clear() const { native().attr("delete")("all"); }

void Canvas::line(std::span<const Point> points) const {
    // Tk raises an error for a line with fewer than two points, so such a line draws nothing.
    if (points.size() >= 2)
        native().attr("create_line")(flattened(points), "fill"_a = "black", "width"_a = 1);
}

void Canvas::fill(std::span<const Point> corners) const {
    // Tk joins the last corner to the first, so the first need not be repeated.
    native().attr("create_polygon")(flattened(corners), "fill"_a = "black", "outline"_a = "black");
}

void Canvas::text(Point centre, std::string_view text, const Font& font) const {
    // Tk centres the text on the given point unless an anchor is set.
    native().attr("create_text")(centre.x, centre.y, "text"_a = text, "fill"_a = "black",
                                 "font"_a = font_of(font));
}

void Choice::on_change(Action action) const {
    // Runs at each write to the variable, from code as well as from the user.
    variable_.attr("trace_add")("write", callback(std::move(action)));
}

Frame Frame::frame(const Look& look) const { return Frame(make("Frame", *this, look)); }

Frame Frame::group(std::string_view title, const Look& look) const {
    return Frame(make("LabelFrame", *this, look, "text"_a = title));
}

Caption Frame::label(std::string_view text, const Look& look) const {
    return Caption(make("Label", *this, look, "text"_a = text));
}

Caption Frame::button(std::string_view text, Action action, const Look& look) const {
    return Caption(make("Button", *this, look, "text"_a = text, "command"_a = callback(std::move(action))));
}

Caption Frame::radio(std::string_view text, const Choice& choice, std::string_view value, Action changed,
                     const Look& look) const {
    // Buttons that share a choice form one group: pressing one stores its value there and releases
    // the others.
    return Caption(make("Radiobutton", *this, look, "text"_a = text, "variable"_a = choice.native(),
                        "value"_a = value, "command"_a = callback(std::move(changed))));
}

Caption Frame::check(std::string_view text, const Flag& flag, Action changed, const Look& look) const {
    return Caption(make("Checkbutton", *this, look, "text"_a = text, "variable"_a = flag.native(),
                        "command"_a = callback(std::move(changed))));
}

Entry Frame::entry(std::string_view text, const Look& look) const {
    const Entry field(make("Entry", *this, look));
    field.set_text(text);
    return field;
}

Entry Frame::entry(const Choice& value, const Look& look) const {
    // The field and the variable follow each other, so the typed text is read from the choice.
    return Entry(make("Entry", *this, look, "textvariable"_a = value.native()));
}

Caption Frame::menu(const std::vector<std::string>& choices, const Choice& chosen) const {
    // The first choice fills a required parameter of OptionMenu, so an empty list raises an error.
    return Caption(
        runtime::import("tkinter").attr("OptionMenu")(native(), chosen.native(), *py::cast(choices)));
}

Combo Frame::combo(const std::vector<std::string>& choices, std::string_view selected,
                   const Look& look) const {
    // "readonly" lets the user pick but not type, while `select` still works. The ttk widget knows
    // fewer options than the classic ones, and a look that sets, say, a border width makes it
    // raise.
    const Combo list(
        runtime::import("tkinter.ttk")
            .attr("Combobox")(native(), "values"_a = choices, "state"_a = "readonly", **options_of(look)));
    list.select(selected);
    return list;
}

Canvas Frame::canvas(const Look& look) const { return Canvas(make("Canvas", *this, look)); }

Choice Frame::choice(std::string_view initial) const {
    // tkinter removes the underlying variable when its Python object dies, so a handle to it has
    // to live as long as the widgets that use it.
    return Choice(make("StringVar", *this, {}, "value"_a = initial));
}

Flag Frame::flag(bool initial) const { return Flag(make("BooleanVar", *this, {}, "value"_a = initial)); }

void Frame::clear() const {
    // Destroying a child takes its descendants along. Handles to them remain, but calls through
    // them to the toolkit raise errors.
    for (const py::handle child : native().attr("winfo_children")()) child.attr("destroy")();
}

}  // namespace qorv::dialog
