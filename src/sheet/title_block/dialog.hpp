// The window in which a title block is filled in, and the prompts that replace it.
#pragma once

#include <optional>
#include <string>

#include "sheet/title_block/layout.hpp"

namespace qorv::sheet::title_block {

struct Form {
    Values values;     ///< of every field, as typed
    std::string logo;  ///< the path of a file, or empty
};

/// Nothing when the window is cancelled; the prompts cannot be. A running number is stored as soon as the
/// window is confirmed.
std::optional<Form> _panel();

}  // namespace qorv::sheet::title_block
