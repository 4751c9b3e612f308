// A PNG or GIF file as the toolkit shows it. A label shows a picture only while a handle to it lives.
#pragma once

#include <string_view>
#include <utility>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

class Picture {
public:
    /// For the window that holds `owner`; raises when the toolkit cannot decode the file.
    static Picture load(const Widget& owner, std::string_view path);

    int width() const;
    int height() const;

    /// Every `step`-th pixel in both directions.
    Picture subsampled(int step) const;

    /// In place of the label's text.
    void show_on(const Caption& label) const;

    /// Makes the label show its text again.
    static void remove_from(const Caption& label);

private:
    explicit Picture(py::object image) : image_(std::move(image)) {}

    py::object image_;
};

}  // namespace qorv::dialog
