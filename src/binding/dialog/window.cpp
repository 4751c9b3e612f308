#include "binding/dialog/window.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::dialog {

bool is_available() { return !runtime::attempt(load_toolkit); }

void load_toolkit() {
    runtime::import("tkinter");
    runtime::import("tkinter.ttk");
}

Window::Window(std::string_view title, Stacking stacking) : Frame(runtime::import("tkinter").attr("Tk")()) {
    native().attr("title")(title);
    if (stacking == Stacking::OnTop)
        runtime::ignore_errors([&] { native().attr("attributes")("-topmost", true); });
}

Window::~Window() {
    // Still open only after an error. Its actions refer to the dialog's locals and must not outlive them.
    runtime::clean_up([&] { close(); });
}

void Window::set_scaling(double scaling) const {
    runtime::ignore_errors([&] { native().attr("tk").attr("call")("tk", "scaling", scaling); });
}

void Window::run(Input input, Centring centring) const {
    native().attr("update_idletasks")();
    runtime::ignore_errors([&] {
        if (centring == Centring::BySuite)
            runtime::import("qorv_cad_core").attr("centruj_okno")(native());
        else
            native().attr("eval")("tk::PlaceWindow . center");
    });
    if (input == Input::Grabbed) native().attr("grab_set")();
    native().attr("mainloop")();
}

void Window::close() const { native().attr("destroy")(); }

}  // namespace qorv::dialog
