/*
 * Passes menu file paths to `qorv_cui_core` and converts its answers into the project's own types.
 * No state is kept between calls, and errors from Python reach the caller.
 */
#include "binding/suite/menu_backups.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::suite {
namespace {

py::object menu_backups(const char* function) { return runtime::import("qorv_cui_core").attr(function); }

}  // namespace

bool zdrowy(std::string_view menu_file) { return runtime::truth(menu_backups("zdrowy")(menu_file)); }

// The library's order is kept, and an empty answer gives an empty vector. One record that lacks a
// key raises, so a partial list is never returned.
std::vector<MenuVersion> wersje(std::string_view active) {
    std::vector<MenuVersion> versions;
    for (const py::handle record : menu_backups("wersje")(active)) {
        versions.push_back({.sciezka = runtime::to_text(record["sciezka"]),
                            .typ = runtime::to_text(record["typ"]),
                            .mtime = runtime::real(record["mtime"]),
                            .rozmiar = runtime::to_int(record["rozmiar"]),
                            .zdrowy = runtime::truth(record["zdrowy"])});
    }
    return versions;
}

// None from the library becomes an empty optional.
std::optional<std::string> najnowszy_zdrowy(std::string_view active) {
    return menu_backups("najnowszy_zdrowy")(active).cast<std::optional<std::string>>();
}

RestoreResult przywroc(std::string_view active, std::string_view source) {
    const py::object result = menu_backups("przywroc")(active, source);
    return {runtime::truth(runtime::item(result, 0)), runtime::to_text(runtime::item(result, 1))};
}

}  // namespace qorv::suite
