// Multiline text.
#pragma once

#include <string_view>

#include "binding/host/entity.hpp"

namespace qorv::host {

/// A new one that is in no drawing yet, hanging from its upper-left corner. "\P" starts a paragraph.
Entity new_mtext(Point corner, std::string_view contents, double height);

}  // namespace qorv::host
