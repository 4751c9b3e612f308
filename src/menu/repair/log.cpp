#include "menu/repair/log.hpp"

#include "binding/host/console.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::menu {

void Log::clear() const {
    runtime::ignore_errors([&] { runtime::remove_file(path_); });
}

void Log::_w(std::string_view m) const {
    runtime::ignore_errors([&] {
        runtime::make_folders(runtime::parent_folder(path_));
        runtime::File(path_, "a", "utf-8").write(std::string(m) + '\n');
    });
    runtime::ignore_errors([&] { host::print('\n' + std::string(m)); });
}

}  // namespace qorv::menu
