#include "binding/dialog/timer.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::dialog {

Timer::~Timer() {
    // Straight to the interpreter, which outlives the window.
    if (due_) runtime::clean_up([&] { window_.native().attr("tk").attr("call")("after", "cancel", due_); });
}

void Timer::start(int milliseconds, const Action& action) {
    due_ = window_.native().attr("after")(milliseconds, py::cpp_function(action));
}

}  // namespace qorv::dialog
