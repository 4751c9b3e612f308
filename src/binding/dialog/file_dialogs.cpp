/*
 * Opens one of tkinter's file choosers and turns its answer into a path or nothing; the two public
 * functions differ only in the chooser they name.
 */
#include "binding/dialog/file_dialogs.hpp"

namespace qorv::dialog {
namespace {

std::optional<std::string> ask(const char* function, const FileRequest& request) {
    const py::module_ dialogs = runtime::import("tkinter.filedialog");
    std::optional<Window> hidden;
    // Held until the function returns, so the parent exists for as long as the dialog is open.
    if (request.parent == nullptr) hidden.emplace(request.title).native().attr("withdraw")();

    py::dict options("title"_a = request.title, "filetypes"_a = request.types);
    if (request.parent_argument == ParentArgument::Passed)
        options["parent"] = (hidden ? *hidden : *request.parent).native();
    // Empty fields are left out, so the toolkit's own defaults apply.
    if (!request.folder.empty()) options["initialdir"] = request.folder;
    if (!request.name.empty()) options["initialfile"] = request.name;
    if (!request.default_extension.empty()) options["defaultextension"] = request.default_extension;

    const py::object path = dialogs.attr(function)(**options);
    // tkinter reports a cancelled dialog by an empty value, not necessarily None.
    if (!runtime::truth(path)) return std::nullopt;
    return runtime::to_text(path);
}

}  // namespace

std::optional<std::string> ask_file_to_open(const FileRequest& request) {
    return ask("askopenfilename", request);
}
std::optional<std::string> ask_file_to_save(const FileRequest& request) {
    return ask("asksaveasfilename", request);
}

}  // namespace qorv::dialog
