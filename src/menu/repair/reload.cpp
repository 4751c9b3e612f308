#include "menu/repair/reload.hpp"

#include <fmt/format.h>

#include "binding/host/queue.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/registry.hpp"
#include "common/text.hpp"
#include "menu/places.hpp"

namespace qorv::menu {
namespace {

using runtime::RegistryKey;

constexpr const char* load_menu_lisp =
    R"lisp((progn (setvar "FILEDIA" 0))lisp"
    R"lisp((vl-catch-all-apply (function (lambda () (command "_.CUIUNLOAD" {})))))lisp"
    R"lisp((command "_.CUILOAD" {})(setvar "FILEDIA" 1)(princ)))lisp";

constexpr const char* set_workspace_lisp =
    R"lisp((vl-catch-all-apply (function (lambda () (command "_.WSCURRENT" {}))))(princ))lisp";

std::string lisp_string(std::string_view text) {
    return '"' + replace_all(replace_all(text, R"(\)", R"(\\)"), R"(")", R"(\")") + '"';
}

void _queue_lisp(const Log& log, const std::string& lisp) {
    const auto failure = runtime::attempt([&] {
        log._w(host::try_queue_command(lisp + ' ') ? "  wyslano LISP reload"
                                                   : "  brak doc managera / dokumentu -> reload pominiety");
    });
    if (failure) log._w("  reload BLAD " + failure->summary());
}

void register_in_profile(const Log& log, const Edition& edition, std::string_view profile,
                         std::string_view active) {
    const auto failure = runtime::attempt([&] {
        auto key = RegistryKey::create(
            fmt::format(R"({}\{}\General Configuration)", edition.profiles_key(), profile));
        key.set_text("MenuFile", active);
        key.close();
    });
    log._w(failure ? fmt::format("  MenuFile blad (profil {}): {}", profile, failure->message())
                   : fmt::format("  MenuFile -> {} (profil: {})", active, profile));
}

void register_in_profiles(const Log& log, const Edition& edition, std::string_view active) {
    std::optional<RegistryKey> profiles;
    runtime::ignore_errors([&] { profiles.emplace(RegistryKey::open(edition.profiles_key())); });
    if (!profiles)
        return log._w(fmt::format("  MenuFile: brak klucza Profiles ({})", edition.profiles_key()));
    for (const std::string& profile : profiles->subkeys()) register_in_profile(log, edition, profile, active);
    profiles->close();
}

}  // namespace

void _ustaw_menufile(const Log& log, std::string_view active) {
    const auto edition = edition_of_profile_file(active);
    if (!edition)
        return log._w(fmt::format("  MenuFile: nie rozpoznano wersji/locale z {} - pomijam", active));
    if (const auto failure = runtime::attempt([&] { register_in_profiles(log, *edition, active); }))
        log._w("  _ustaw_menufile EXC " + failure->summary());
}

void _reload(const Log& log, std::string_view cuix_path) {
    // Two strings, since the host knows the file's workspaces only after the one that loads it has finished.
    _queue_lisp(log, fmt::format(load_menu_lisp, lisp_string(GRUPA_MENU), lisp_string(cuix_path)));
    _queue_lisp(log, fmt::format(set_workspace_lisp, lisp_string(WORKSPACE)));
}

}  // namespace qorv::menu
