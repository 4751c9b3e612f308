/*
 * Holds a tkinter PhotoImage and puts it on labels or takes it off.
 */
#include "binding/dialog/picture.hpp"

namespace qorv::dialog {

Picture Picture::load(const Widget& owner, std::string_view path) {
    // The master ties the image to the owner's interpreter instead of the default one.
    return Picture(
        runtime::import("tkinter").attr("PhotoImage")("master"_a = owner.native(), "file"_a = path));
}

int Picture::width() const { return image_.attr("width")().cast<int>(); }
int Picture::height() const { return image_.attr("height")().cast<int>(); }

Picture Picture::subsampled(int step) const { return Picture(image_.attr("subsample")(step, step)); }

void Picture::show_on(const Caption& label) const {
    label.native().attr("configure")("image"_a = image_, "text"_a = "");
}

// `show_on` emptied the text, so the label then shows whatever was set since.
void Picture::remove_from(const Caption& label) { label.native().attr("configure")("image"_a = ""); }

}  // namespace qorv::dialog
