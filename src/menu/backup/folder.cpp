#include "menu/backup/folder.hpp"

#include <algorithm>
#include <ranges>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/text.hpp"
#include "menu/places.hpp"

namespace qorv::menu {

std::string katalog_backup(std::string_view active_cuix) {
    const std::string folder = runtime::join_path(runtime::parent_folder(active_cuix), BACKUP_DIRNAME);
    runtime::make_folders(folder);
    return folder;
}

std::string RingNames::path_for(std::string_view folder, std::string_view stamp) const {
    return runtime::join_path(folder, std::string(prefix).append(stamp).append(extension));
}

std::vector<std::string> RingNames::paths_in(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const std::string& name : runtime::list_folder(folder)) {
        if (name.starts_with(prefix) && to_lower(name).ends_with(extension))
            paths.push_back(runtime::join_path(folder, name));
    }
    std::ranges::sort(paths, std::greater());
    return paths;
}

void _przytnij_ring(std::vector<std::string> ring, const std::string& added) {
    std::erase(ring, added);
    for (const std::string& path : ring | std::views::drop(RING_MAX - 1))
        runtime::ignore_errors([&] { runtime::remove_file(path); });
}

void copy_whole(std::string_view source, std::string_view target) {
    runtime::write_whole(target, [&](const std::string& draft) { runtime::copy_file(source, draft); });
}

}  // namespace qorv::menu
