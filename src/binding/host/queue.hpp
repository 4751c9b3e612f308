// Work that can run only after the current command has ended.
#pragma once

#include <string_view>

namespace qorv::host {

/// Hands the text to the active document's command line, as if typed; a blank or a line break ends an entry.
/// False when no document is active.
[[nodiscard]] bool try_queue_command(std::string_view text);

/// The same for the binding's current document, which a deferred insertion addresses; raises RuntimeError
/// without one.
void queue_command(std::string_view text);

}  // namespace qorv::host
