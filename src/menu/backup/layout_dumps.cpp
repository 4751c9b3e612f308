#include "menu/backup/layout_dumps.hpp"

#include <fmt/format.h>

#include <map>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/json.hpp"
#include "binding/runtime/registry.hpp"
#include "menu/backup/folder.hpp"
#include "menu/places.hpp"

namespace qorv::menu {
namespace {

using runtime::JsonObject;
using runtime::RegistryKey;

/// By profile and section; only those that hold a value.
using Layout = std::map<std::string, std::map<std::string, runtime::RegistryValues>>;

constexpr RingNames dump_names = {"uklad-", ".json"};
constexpr std::optional<int> one_line;
constexpr int baseline_indent = 1;

/// Nothing when the key cannot be opened, or the platform has no registry.
std::optional<RegistryKey> open_if_there(std::string_view path) {
    std::optional<RegistryKey> key;
    const auto failure = runtime::attempt([&] { key.emplace(RegistryKey::open(path)); });
    if (failure && !failure->is("OSError") && !failure->is("ImportError")) failure->rethrow();
    return key;
}

Layout _czytaj_uklad_rejestru(std::string_view active_cuix) {
    const auto edition = _rver_locale(active_cuix);
    const auto profiles = edition ? open_if_there(edition->profiles_key()) : std::nullopt;
    if (!profiles) return {};

    Layout layout;
    for (const std::string& profile : profiles->subkeys()) {
        for (const char* section : UKLAD_SEKCJE) {
            const auto key =
                open_if_there(fmt::format(R"({}\{}\{})", edition->profiles_key(), profile, section));
            if (!key) continue;
            if (auto values = key->values(); !values.empty()) layout[profile][section] = std::move(values);
        }
    }
    return layout;
}

/// The paths of the dumps, from the latest stamp.
std::vector<std::string> _ring_uklad(std::string_view active_cuix) {
    std::vector<std::string> ring = dump_names.paths_in(katalog_backup(active_cuix));
    std::erase(ring, sciezka_uklad_baseline(active_cuix));
    return ring;
}

/// Written out again on one line, so that indentation and the order of keys make no difference. Nothing when
/// it is missing or damaged.
std::optional<std::string> last_dump(std::string_view active_cuix) {
    const auto ring = _ring_uklad(active_cuix);
    const std::string path = ring.empty() ? sciezka_uklad_baseline(active_cuix) : ring.front();
    const auto layout = runtime::or_nothing([&] { return JsonObject::parse(runtime::read_text(path)); });
    if (!layout) return std::nullopt;
    return layout->serialise(one_line);
}

void write_dump(std::string_view path, std::string_view text) {
    runtime::write_whole(path, [&](const std::string& draft) { runtime::write_text(draft, text); });
}

}  // namespace

std::string sciezka_uklad_baseline(std::string_view active_cuix) {
    return runtime::join_path(katalog_backup(active_cuix), UKLAD_BASELINE);
}

bool zapewnij_uklad_baseline(std::string_view active_cuix) {
    const std::string baseline = sciezka_uklad_baseline(active_cuix);
    if (runtime::path_exists(baseline)) return false;
    const Layout layout = _czytaj_uklad_rejestru(active_cuix);
    if (layout.empty()) return false;
    write_dump(baseline, JsonObject::of(layout).serialise(baseline_indent));
    return true;
}

std::optional<std::string> odswiez_uklad(std::string_view active_cuix, std::string_view stamp) {
    const Layout layout = _czytaj_uklad_rejestru(active_cuix);
    if (layout.empty()) return std::nullopt;
    const std::string text = JsonObject::of(layout).serialise(one_line);
    const std::string dump = dump_names.path_for(katalog_backup(active_cuix), stamp);
    if (text == last_dump(active_cuix) || runtime::path_exists(dump)) return std::nullopt;
    write_dump(dump, text);
    _przytnij_ring(_ring_uklad(active_cuix), dump);
    return dump;
}

}  // namespace qorv::menu
