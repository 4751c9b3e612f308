// Loads GML as it reaches users: often in another encoding than it declares, or with bare ampersands.
#pragma once

#include <string_view>

#include "common/xml.hpp"

namespace qorv::gml {

/// Raises ValueError for a saved web page, OSError, or xml::ParseError when no repair helps.
xml::Document _wczytaj_root(std::string_view path);

}  // namespace qorv::gml
