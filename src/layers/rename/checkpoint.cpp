#include "layers/rename/checkpoint.hpp"

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::layer_rename {

void _ck(std::string_view msg) {
    runtime::ignore_errors([&] {
        const std::string home = runtime::expand_user("~");
        const std::string desktop = runtime::join_path(home, "Desktop");
        const std::string folder = runtime::is_folder(desktop) ? desktop : home;
        runtime::File file(runtime::join_path(folder, DEBUG_PLIKU), "w", "utf-8");
        file.write(std::string(msg) + '\n');
        file.commit();
    });
}

}  // namespace qorv::layer_rename
