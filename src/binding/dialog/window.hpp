// A modal dialog window.
#pragma once

#include <string_view>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

/// False when the runtime has no dialog toolkit; the commands then ask at the command line.
bool is_available();

/// The same question for a caller that reports the reason: raises when there is no toolkit.
void load_toolkit();

enum class Stacking { OnTop, Normal };

/// Whether the application's other windows still take input.
enum class Input { Shared, Grabbed };

class Window : public Frame {
public:
    /// Raises when the toolkit is missing or cannot open a window.
    explicit Window(std::string_view title, Stacking stacking = Stacking::OnTop);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Forbids resizing.
    void fix_size() const;

    /// Centres the window by the suite's helper, where that is at hand, and waits until it is closed.
    void run(Input input = Input::Shared) const;

    void close() const;

    /// For a cancel button.
    Action closer() const {
        return [this] { close(); };
    }
};

}  // namespace qorv::dialog
