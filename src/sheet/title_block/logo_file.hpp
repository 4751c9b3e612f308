// A logo from an image or a drawing file. The host places it, once the running command has ended.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/image_header.hpp"
#include "common/point.hpp"

namespace qorv::sheet::title_block {

/// In lower case, with its point.
std::string extension_of(std::string_view path);

/// By the file's content, whatever its name; nothing for a TIFF. Never empty, and never raises.
std::optional<PixelSize> _dims_obrazu(std::string_view path);

/// True when the host's command was queued; otherwise a message has said why not.
bool _wstaw_logo_z_pliku(Point anchor, std::string_view path);

}  // namespace qorv::sheet::title_block
