/*
 * Overwrites the debug file with each message and commits it at once, so the line is written
 * before the traced step starts.
 */
#include "layers/rename/checkpoint.hpp"

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::layer_rename {

void _ck(std::string_view msg) {
    runtime::ignore_errors([&] {
        runtime::File file(runtime::join_path(runtime::desktop_folder(), DEBUG_PLIKU), "w", "utf-8");
        file.write(std::string(msg) + '\n');
        file.commit();
    });
}

}  // namespace qorv::layer_rename
