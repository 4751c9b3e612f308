// The toolkit's dialogs for choosing a file. Each raises when there is no toolkit.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/dialog/window.hpp"

namespace qorv::dialog {

/// A description and its patterns, "*.tif *.tiff".
using FileType = std::pair<std::string, std::string>;

/// Whether the dialog is told the window that it belongs to. Where it is not, the toolkit places it over the
/// first window that the application opened.
enum class ParentArgument { Passed, Omitted };

struct FileRequest {
    std::string title;
    std::vector<FileType> types;
    std::string folder;  ///< none where empty
    std::string name;
    std::string default_extension;
    const Window* parent = nullptr;  ///< without one, a hidden window serves
    ParentArgument parent_argument = ParentArgument::Passed;
};

/// Nothing when the user cancels.
std::optional<std::string> ask_file_to_open(const FileRequest& request);
std::optional<std::string> ask_file_to_save(const FileRequest& request);

}  // namespace qorv::dialog
