"""Operates the real Tk windows that a command opens, as a user would."""

import sys
import tkinter
from tkinter import filedialog, ttk

from PIL import ImageGrab


def _descendants(widget):
    for child in widget.winfo_children():
        yield child
        yield from _descendants(child)


def _caption(widget):
    return str(widget.cget("text")) if "text" in widget.keys() else None


class Window:
    def __init__(self, root):
        self.root = root

    @property
    def title(self):
        return self.root.title()

    def widgets(self, kind=tkinter.Widget):
        """In the order in which they were made."""
        return [widget for widget in _descendants(self.root) if isinstance(widget, kind)]

    def texts(self):
        return [_caption(widget) for widget in self.widgets() if _caption(widget)]

    def field(self, label):
        """The entry, drop-down list or menu that follows the label beginning with that text.

        A number is a position among the entries and lists, for one that has no label.
        """
        if isinstance(label, int):
            return self.widgets(tkinter.Entry)[label]
        widgets = self.widgets()
        at = next(i for i, widget in enumerate(widgets) if (_caption(widget) or "").startswith(label))
        return next(widget for widget in widgets[at:] if isinstance(widget, (tkinter.Entry, tkinter.OptionMenu)))

    def fill(self, label, text):
        """Types into an entry, or chooses from a drop-down list or a menu."""
        field = self.field(label)
        if isinstance(field, ttk.Combobox):
            field.current(list(map(str, field["values"])).index(text))
            field.event_generate("<<ComboboxSelected>>")
        elif isinstance(field, tkinter.OptionMenu):
            menu = field["menu"]
            menu.invoke([menu.entrycget(i, "label") for i in range(menu.index("end") + 1)].index(text))
        else:
            field.delete(0, "end")
            field.insert(0, text)

    def press(self, caption):
        """Clicks the button, radio button or check button whose text begins so."""
        buttons = [widget for widget in self.widgets() if hasattr(widget, "invoke") and _caption(widget)]
        next(button for button in buttons if _caption(button).startswith(caption)).invoke()

    def click(self, caption):
        """Presses the mouse on the label that serves as a button, and gives that label."""
        label = next(label for label in self.widgets(tkinter.Label) if _caption(label).startswith(caption))
        label.event_generate("<Button-1>")
        return label

    def close(self):
        self.root.destroy()

    def screenshot(self, path):
        root = self.root
        root.update()
        x, y = root.winfo_rootx(), root.winfo_rooty()
        ImageGrab.grab((x, y, x + root.winfo_width(), y + root.winfo_height()), xdisplay="").save(path)


class Windows:
    def __init__(self, monkeypatch):
        self.monkeypatch = monkeypatch
        self.users = []
        self.problems = []  # kept for `verify`, since a command's guards would swallow them
        self.file_requests = []
        real_loop = tkinter.Tk.mainloop

        def mainloop(root, n=0):
            root.after(0, self._operate, root)
            real_loop(root, n)

        monkeypatch.setitem(sys.modules, "tkinter", tkinter)
        monkeypatch.setattr(tkinter.Tk, "mainloop", mainloop)
        monkeypatch.setattr(tkinter.Tk, "report_callback_exception", lambda _, *error: self.problems.append(error[1]))
        self.choose_file("")

    def next(self, user):
        """`user(window)` operates the next window that opens, and must close it. Serves as a decorator."""
        self.users.append(user)

    def submit(self, button, fields=None, press=()):
        """The common case: press some radio or check buttons, fill fields by label, press one button."""

        @self.next
        def user(window):
            for caption in press:
                window.press(caption)
            for label, text in (fields or {}).items():
                window.fill(label, text)
            window.press(button)

    def choose_file(self, path):
        """The answer of the file dialogs from now on; "" cancels them."""

        def answer(**options):
            self.file_requests.append(options)
            return str(path)

        self.monkeypatch.setattr(filedialog, "askopenfilename", answer)
        self.monkeypatch.setattr(filedialog, "asksaveasfilename", answer)

    def _operate(self, root):
        try:
            root.update()
            assert self.users, f"an unexpected window opened: {root.title()}"
            self.users.pop(0)(Window(root))
        except BaseException as problem:
            self.problems.append(problem)
        try:
            root.destroy()
            self.problems.append(AssertionError("the window stayed open"))
        except tkinter.TclError:
            pass

    def verify(self):
        if self.problems:
            raise self.problems[0]
        assert not self.users, "an expected window never opened"
