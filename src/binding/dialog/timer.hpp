// A one-shot timer in a window's event loop.
#pragma once

#include "binding/dialog/window.hpp"

namespace qorv::dialog {

/// The toolkit keeps the timers of a closed window and fires them in the loop of the next one, so an action
/// that is still due is cancelled when its timer goes out of scope.
class Timer {
public:
    explicit Timer(const Window& window) : window_(window) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// One action at a time: start the next from the action itself, or after it.
    void start(int milliseconds, const Action& action);

private:
    const Window& window_;
    py::object due_;
};

}  // namespace qorv::dialog
