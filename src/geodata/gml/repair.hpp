// What the tools of some offices make of GML: a saved web page in its place, another encoding than the one
// declared, and ampersands that begin no reference.
#pragma once

#include <string>
#include <string_view>

namespace qorv::gml {

/// Whether the first bytes of a file open an HTML page.
bool is_web_page(std::string_view head);

/// The text in UTF-8, by the first encoding that fits, with every bare ampersand escaped.
std::string repaired(std::string bytes);

}  // namespace qorv::gml
