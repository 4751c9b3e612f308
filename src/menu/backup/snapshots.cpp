#include "menu/backup/snapshots.hpp"

#include <algorithm>
#include <map>

#include "binding/runtime/files.hpp"
#include "menu/backup/folder.hpp"
#include "menu/backup/health.hpp"
#include "menu/places.hpp"

namespace qorv::menu {
namespace {

constexpr RingNames snapshot_names = {"snap-", ".cuix"};

/// A restored file is older than the newest snapshot, so its own snapshot never leads the ring. It is found
/// as the one taken last; otherwise every start would copy it again, until the copies filled the ring.
bool is_already_kept(std::string_view active_cuix) {
    const auto digest = _sha(active_cuix);
    if (!digest) return false;
    const auto ring = _ring(active_cuix);
    if (ring.empty()) return digest == _sha(sciezka_baseline(active_cuix));
    return digest == _sha(ring.front()) || digest == _sha(std::ranges::max(ring));
}

}  // namespace

std::string sciezka_baseline(std::string_view active_cuix) {
    return runtime::join_path(katalog_backup(active_cuix), BASELINE_FILE);
}

bool zapewnij_baseline(std::string_view active_cuix) {
    const std::string baseline = sciezka_baseline(active_cuix);
    if (runtime::path_exists(baseline) || !zdrowy(active_cuix)) return false;
    copy_whole(active_cuix, baseline);
    return true;
}

std::vector<std::string> _ring(std::string_view active_cuix) {
    std::vector<std::string> ring = snapshot_names.paths_in(katalog_backup(active_cuix));
    std::map<std::string, double> times;
    for (const std::string& path : ring) times[path] = runtime::modification_time(path);
    std::ranges::stable_sort(ring, std::greater(), [&](const std::string& path) { return times.at(path); });
    return ring;
}

std::optional<std::string> odswiez(std::string_view active_cuix, std::string_view stamp) {
    if (!zdrowy(active_cuix) || is_already_kept(active_cuix)) return std::nullopt;
    const std::string snapshot = snapshot_names.path_for(katalog_backup(active_cuix), stamp);
    if (runtime::path_exists(snapshot)) return std::nullopt;
    copy_whole(active_cuix, snapshot);
    _przytnij_ring(_ring(active_cuix), snapshot);
    return snapshot;
}

}  // namespace qorv::menu
