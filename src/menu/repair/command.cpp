#include "menu/repair/command.hpp"

#include <fmt/format.h>

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/boot.hpp"
#include "binding/suite/menu_backups.hpp"
#include "menu/repair/reload.hpp"
#include "menu/repair/restart_notice.hpp"
#include "menu/repair/search.hpp"
#include "menu/repair/version_dialog.hpp"

namespace qorv::menu {
namespace {

std::string shown(const std::optional<std::string>& path) { return path.value_or("None"); }

/// False when the active file is still damaged; it is then neither registered nor loaded.
bool _przywroc_i_reload(const Log& log, std::string_view active, std::string_view src) {
    const auto [ok, komunikat] = suite::przywroc(active, src);
    log._w(fmt::format("  restore [{}]: {}", runtime::file_name(src), komunikat));
    if (!ok && !suite::zdrowy(active)) {
        log._w("  przywracanie nieudane - menu NIE zostalo naprawione.");
        return false;
    }
    _ustaw_menufile(log, active);
    _reload(log, active);
    return true;
}

/// From where it lies: nothing is copied or registered.
void load_in_place(const Log& log, std::string_view clean) {
    _reload(log, clean);
    _okno_restart(log);
}

void repair_without_active_file(const Log& log) {
    const auto clean = _clean_source();
    log._w("  brak aktywnego (MENUNAME puste) -> czysty instalacyjny: " + shown(clean));
    if (!clean) return log._w("  brak zrodla - nie moge dzialac.");
    load_in_place(log, *clean);
}

void repair_from_installation(const Log& log, std::string_view active) {
    const auto clean = _clean_source();
    log._w(fmt::format("  brak snapshotow -> fallback czysty instalacyjny: {} (UWAGA: utrata customizacji)",
                       shown(clean)));
    if (!clean) return log._w("  brak snapshotow i brak czystego zrodla - nie moge dzialac.");
    if (!runtime::is_file(active) || !suite::zdrowy(*clean)) return load_in_place(log, *clean);
    if (_przywroc_i_reload(log, active, *clean)) _okno_restart(log);
}

/// The user's choice, or without a dialog the newest healthy version.
std::optional<std::string> choose_version(const Log& log, std::string_view active,
                                          std::span<const MenuVersion> wersje) {
    const auto [kind, src] = _okno(log, wersje);
    if (kind == VersionChoice::Kind::Chosen) {
        log._w("[C] wybrano: " + runtime::file_name(src));
        return src;
    }
    if (kind == VersionChoice::Kind::Cancelled) {
        log._w("[C] anulowano przez uzytkownika - nic nie zmieniono, wstazka nietknieta.");
        return std::nullopt;
    }
    const auto newest = suite::najnowszy_zdrowy(active);
    log._w(newest ? "[C] CLI/auto: najnowszy zdrowy -> " + runtime::file_name(*newest)
                  : "[C] brak GUI i brak zdrowej wersji - nic nie zmieniono.");
    return newest;
}

void repair(const Log& log) {
    const auto active = _active_cuix();
    log._w("[A] aktywny vomt.cuix = " + shown(active));
    if (!active) return repair_without_active_file(log);

    const auto wersje = suite::wersje(*active);
    log._w(fmt::format("[B] wersje do przywrocenia: {} (baseline+ring)", wersje.size()));
    if (wersje.empty()) return repair_from_installation(log, *active);

    const auto src = choose_version(log, *active, wersje);
    if (!src || !_przywroc_i_reload(log, *active, *src)) return;
    log._w("  Jesli wstazka nie wroci od razu -> zamknij i otworz Tolvaris (pewny fallback).");
    _okno_restart(log);
}

void _run(const Log& log) {
    log.clear();
    log._w("=== QORV_CUI v7 (wybor wersji + reload) ===");
    repair(log);
    log._w(fmt::format("=== KONIEC. Log: {} ===", log.path()));
}

}  // namespace

void naprawa_cui(const Log& log) {
    suite::zdarzenie("QORV_CUI");
    if (const auto failure = runtime::attempt([&] { _run(log); }))
        log._w("[QORV_CUI BLAD] " + failure->summary());
}

}  // namespace qorv::menu
