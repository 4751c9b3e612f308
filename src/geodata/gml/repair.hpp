// What the tools of some offices make of GML: a saved web page in its place, another encoding than the one
// declared, and ampersands that begin no reference.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/xml.hpp"

namespace qorv::gml {

/// Whether the first bytes of a file open an HTML page.
bool is_web_page(std::string_view head);

/// The text in UTF-8, by the first encoding that fits, with every bare ampersand escaped.
std::string repaired(std::string bytes);

/// The document of the bytes as they stand, read block by block, or else of all of them `repaired`. Raises
/// xml::ParseError when no repair helps.
xml::Document read_repairing(const std::function<std::string()>& next_block, std::size_t size,
                             const std::function<std::string()>& all_bytes);

}  // namespace qorv::gml
