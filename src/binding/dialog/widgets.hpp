// The widgets of a dialog. Each is a cheap handle: the window owns what it refers to, and once the window
// is closed only a Choice or a Flag can still be read.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/dialog/layout.hpp"
#include "binding/runtime/python.hpp"

namespace qorv::dialog {

/// An error in an action is reported by the toolkit and leaves the window open.
using Action = std::function<void()>;

class Widget {
public:
    explicit Widget(py::object widget) : widget_(std::move(widget)) {}

    void restyle(const Look& look) const;
    void set_enabled(bool enabled) const;
    void focus() const;

    /// Runs the action on a toolkit event such as "<KeyRelease>" or "<Return>".
    void on(const char* event, Action action) const;

    const py::object& native() const { return widget_; }

protected:
    void place(const Grid& cell) const;
    void place(const Pack& slot) const;

private:
    py::object widget_;
};

/// Lets a widget be made and placed in one expression that keeps its type.
template <class Self>
class Placeable : public Widget {
public:
    using Widget::Widget;

    Self grid(const Grid& cell) const { return place(cell), static_cast<const Self&>(*this); }
    Self pack(const Pack& slot = {}) const { return place(slot), static_cast<const Self&>(*this); }
};

/// A label, or a button of any kind.
class Caption : public Placeable<Caption> {
public:
    using Placeable::Placeable;

    void set_text(std::string_view text) const;
};

class Entry : public Placeable<Entry> {
public:
    using Placeable::Placeable;

    std::string text() const;
    void set_text(std::string_view text) const;
};

/// A drop-down list that cannot be typed into.
class Combo : public Placeable<Combo> {
public:
    using Placeable::Placeable;

    std::string text() const;

    /// The position of the shown text in the list, or -1.
    int index() const;

    void select(std::string_view text) const;
    void on_select(Action action) const { on("<<ComboboxSelected>>", std::move(action)); }
};

/// Black on its background; coordinates are pixels, y growing downwards.
class Canvas : public Placeable<Canvas> {
public:
    using Placeable::Placeable;

    void clear() const;
    void line(std::span<const Point> points) const;
    void fill(std::span<const Point> corners) const;
    void text(Point centre, std::string_view text, const Font& font) const;
};

/// The value of a group of radio buttons, of a menu, or of an entry that is watched.
class Choice {
public:
    explicit Choice(py::object variable) : variable_(std::move(variable)) {}

    std::string get() const { return runtime::to_text(variable_.attr("get")()); }
    void set(std::string_view value) const { variable_.attr("set")(value); }

    /// Runs the action after every change, whoever made it.
    void on_change(Action action) const;

    const py::object& native() const { return variable_; }

private:
    py::object variable_;
};

/// The state of a check button.
class Flag {
public:
    explicit Flag(py::object variable) : variable_(std::move(variable)) {}

    bool get() const { return runtime::truth(variable_.attr("get")()); }
    void set(bool value) const { variable_.attr("set")(value); }

    const py::object& native() const { return variable_; }

private:
    py::object variable_;
};

/// Holds other widgets, which appear once they are placed by grid or pack.
class Frame : public Placeable<Frame> {
public:
    using Placeable::Placeable;

    Frame frame(const Look& look = {}) const;

    /// A frame with a border and a title.
    Frame group(std::string_view title, const Look& look = {}) const;

    Caption label(std::string_view text, const Look& look = {}) const;
    Caption button(std::string_view text, Action action, const Look& look = {}) const;
    Caption radio(std::string_view text, const Choice& choice, std::string_view value, Action changed = {},
                  const Look& look = {}) const;
    Caption check(std::string_view text, const Flag& flag, Action changed = {}, const Look& look = {}) const;
    Entry entry(std::string_view text, const Look& look = {}) const;
    Entry entry(const Choice& value, const Look& look = {}) const;

    /// A button that shows the chosen text and drops a menu of them all.
    Caption menu(const std::vector<std::string>& choices, const Choice& chosen) const;

    Combo combo(const std::vector<std::string>& choices, std::string_view selected,
                const Look& look = {}) const;
    Canvas canvas(const Look& look) const;

    // The toolkit forgets a value whose last handle is gone, so keep these while the window is open.
    Choice choice(std::string_view initial) const;
    Flag flag(bool initial) const;

    /// Destroys the widgets inside.
    void clear() const;
};

}  // namespace qorv::dialog
