#include "menu/repair/search.hpp"

#include <algorithm>
#include <vector>

#include "binding/host/variables.hpp"
#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/program.hpp"
#include "common/text.hpp"
#include "menu/places.hpp"

namespace qorv::menu {
namespace {

using runtime::join_path;
using Paths = std::vector<std::string>;

constexpr struct {
    const char* variable;
    const char* when_unset;
} installation_roots[] = {
    {"ProgramFiles", R"(C:\Program Files)"},
    {"ProgramFiles(x86)", R"(C:\Program Files (x86))"},
};
constexpr std::string_view preferred_installation = "2027";

/// A damaged main file is not loaded, and MENUNAME then names whichever partial menu was loaded last.
std::optional<std::string> loaded_main_file() {
    std::string path = host::text_variable("MENUNAME").value_or("");
    if (!to_lower(path).ends_with(".cuix")) path += ".cuix";
    if (!names_main_menu_file(path)) return std::nullopt;
    return path;
}

std::vector<std::string> readable_entries(std::string_view folder) {
    return runtime::or_else([&] { return runtime::list_folder(folder); }, {});
}

/// One for each release and language that the user has run, in descending order of their paths.
Paths profile_files() {
    const std::string appdata = runtime::environment_variable("APPDATA").value_or("");
    if (appdata.empty()) return {};
    const std::string product = join_path(join_path(appdata, VENDOR), PRODUCT);

    Paths files;
    for (const std::string& name : readable_entries(product)) {
        if (!to_upper(name).starts_with('R')) continue;
        const std::string release = join_path(product, name);
        for (const std::string& locale : readable_entries(release)) {
            const std::string support = join_path(join_path(release, locale), SUPPORT_FOLDER);
            const std::string file = join_path(support, MAIN_MENU_FILE);
            if (runtime::path_exists(file)) files.push_back(file);
        }
    }
    std::ranges::sort(files, std::greater());
    return files;
}

bool has_baseline(const std::string& file) {
    return runtime::is_file(
        join_path(join_path(runtime::parent_folder(file), BACKUP_DIRNAME), BASELINE_FILE));
}

/// The first path that is preferred, or else the first of all.
template <class Predicate>
std::optional<std::string> best_of(const Paths& paths, Predicate is_preferred) {
    if (paths.empty()) return std::nullopt;
    const auto found = std::ranges::find_if(paths, is_preferred);
    return found != paths.end() ? *found : paths.front();
}

}  // namespace

std::optional<std::string> _active_cuix() {
    if (const auto loaded = loaded_main_file()) return loaded;
    return best_of(profile_files(), has_baseline);
}

std::optional<std::string> _clean_source() {
    Paths files;
    for (const auto& [variable, when_unset] : installation_roots) {
        const std::string root = runtime::environment_variable(variable).value_or(when_unset);
        std::ranges::move(runtime::find_files(join_path(root, VENDOR), MAIN_MENU_FILE),
                          std::back_inserter(files));
    }
    return best_of(files, [](const std::string& path) { return contains(path, preferred_installation); });
}

}  // namespace qorv::menu
