// The part of the title block's window that chooses a logo file and says what will become of it.
#pragma once

#include <optional>
#include <string>

#include "binding/dialog/picture.hpp"
#include "binding/dialog/window.hpp"

namespace qorv::sheet::title_block {

class LogoChooser {
public:
    explicit LogoChooser(const dialog::Window& window);
    LogoChooser(const LogoChooser&) = delete;
    LogoChooser& operator=(const LogoChooser&) = delete;

    /// Empty until a file is chosen.
    const std::string& path() const { return path_; }

private:
    void _wybierz_logo();
    void describe_fit(const std::string& ext) const;
    void _pokaz_miniature(const std::string& ext);

    const dialog::Window& window_;
    dialog::Frame group_;
    dialog::Caption name_;
    dialog::Caption fit_;
    dialog::Caption preview_;
    std::optional<dialog::Picture> thumbnail_;
    std::string path_;
};

}  // namespace qorv::sheet::title_block
