#include "menu/backup/restore.hpp"

#include <fmt/format.h>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "common/errors.hpp"
#include "menu/backup/folder.hpp"
#include "menu/backup/health.hpp"
#include "menu/backup/snapshots.hpp"

namespace qorv::menu {
namespace {

MenuVersion version_at(const std::string& path, const char* kind) {
    return {path, kind, runtime::modification_time(path), runtime::file_size(path), zdrowy(path)};
}

void require_other_file(std::string_view source, std::string_view target) {
    if (runtime::is_same_file(source, target))
        throw ValueError(fmt::format("'{}' i '{}' to ten sam plik", source, target));
}

void replace_active(std::string_view active, std::string_view source) {
    if (runtime::is_file(active)) {
        const std::string broken = std::string(active) + BROKEN_SUFFIX;
        require_other_file(source, broken);  // or the damaged file would overwrite the healthy one
        copy_whole(active, broken);
    }
    require_other_file(source, active);
    copy_whole(source, active);
}

}  // namespace

std::vector<MenuVersion> wersje(std::string_view active_cuix) {
    std::vector<MenuVersion> versions;
    const std::string baseline = sciezka_baseline(active_cuix);
    if (runtime::is_file(baseline)) versions.push_back(version_at(baseline, "baseline (sprzed QORV)"));
    for (const std::string& snapshot : _ring(active_cuix)) versions.push_back(version_at(snapshot, "auto"));
    return versions;
}

std::optional<std::string> najnowszy_zdrowy(std::string_view active_cuix) {
    std::vector<std::string> candidates = _ring(active_cuix);
    candidates.push_back(sciezka_baseline(active_cuix));
    for (const std::string& path : candidates) {
        if (zdrowy(path)) return path;
    }
    return std::nullopt;
}

RestoreResult przywroc(std::string_view active_cuix, std::string_view src) {
    if (!runtime::is_file(src)) return {false, "brak zrodla przywrocenia"};
    if (!zdrowy(src)) return {false, "wybrana wersja nie jest zdrowa (uszkodzony cuix)"};
    if (const auto failure = runtime::attempt([&] { replace_active(active_cuix, src); }))
        return {false, failure->summary()};

    const auto digest = _sha(active_cuix);
    if (!digest || digest != _sha(src)) return {false, "kopiowanie nie zgadza sie SHA"};
    return {true, "przywrocono"};
}

}  // namespace qorv::menu
