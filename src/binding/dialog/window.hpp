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

/// Who puts the window in the middle of the screen. Where that fails, it opens uncentred.
enum class Centring { BySuite, ByToolkit };

class Window : public Frame {
public:
    /// Raises when the toolkit is missing or cannot open a window.
    explicit Window(std::string_view title, Stacking stacking = Stacking::OnTop);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Pixels per point, for the widgets made afterwards. Never fails.
    void set_scaling(double scaling) const;

    /// Centres the window and waits until it is closed.
    void run(Input input = Input::Shared, Centring centring = Centring::BySuite) const;

    void close() const;

    /// For a cancel button.
    Action closer() const {
        return [this] { close(); };
    }
};

}  // namespace qorv::dialog
