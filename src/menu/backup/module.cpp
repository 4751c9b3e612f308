// qorv_cui_core: health test, backups and restore of the host's main menu file.
#include "binding/runtime/module.hpp"

#include "binding/runtime/files.hpp"
#include "binding/runtime/guard.hpp"
#include "menu/backup/folder.hpp"
#include "menu/backup/health.hpp"
#include "menu/backup/layout_dumps.hpp"
#include "menu/backup/restore.hpp"
#include "menu/backup/selftest.hpp"
#include "menu/backup/snapshots.hpp"
#include "menu/places.hpp"

using namespace qorv;
using namespace qorv::menu;

namespace {

/// For the questions that never fail: None, or anything else that is no path, names no file.
std::string path_or_empty(const py::object& value) {
    return runtime::or_else([&] { return runtime::to_path(value); }, "");
}

py::list version_records(std::string_view active_cuix) {
    py::list records;
    for (const MenuVersion& version : wersje(active_cuix)) {
        records.append(py::dict("sciezka"_a = version.sciezka, "typ"_a = version.typ,
                                "mtime"_a = version.mtime, "rozmiar"_a = version.rozmiar,
                                "zdrowy"_a = version.zdrowy));
    }
    return records;
}

/// Exports a function whose first argument is the active menu file; `names` are those of the others.
template <class Result, class... Others, class... Names>
void def_for_active(runtime::Module& module, const char* name,
                    Result (*function)(std::string_view, Others...), const Names&... names) {
    module.def(
        name,
        [function](const py::object& active, Others... others) {
            return function(runtime::to_path(active), others...);
        },
        "active_cuix"_a, names...);
}

std::pair<bool, std::string> restore_pair(std::string_view active_cuix, const py::object& src) {
    const auto [ok, komunikat] = przywroc(active_cuix, path_or_empty(src));
    return {ok, komunikat};
}

}  // namespace

QORV_MODULE(qorv_cui_core, module) {
    module.set("BACKUP_DIRNAME", BACKUP_DIRNAME);
    module.set("RING_MAX", RING_MAX);
    module.set("MIN_SIZE", MIN_SIZE);
    module.set("MAX_SIZE", MAX_SIZE);
    module.set("UKLAD_BASELINE", UKLAD_BASELINE);
    module.set("_UKLAD_SEKCJE", runtime::as_tuple(UKLAD_SEKCJE));

    module.def(
        "zdrowy", [](const py::object& path) { return zdrowy(path_or_empty(path)); }, "cuix_path"_a);

    def_for_active(module, "katalog_backup", katalog_backup);
    def_for_active(module, "sciezka_baseline", sciezka_baseline);
    def_for_active(module, "zapewnij_baseline", zapewnij_baseline);
    def_for_active(module, "odswiez", odswiez, "stamp"_a);

    def_for_active(module, "sciezka_uklad_baseline", sciezka_uklad_baseline);
    def_for_active(module, "zapewnij_uklad_baseline", zapewnij_uklad_baseline);
    def_for_active(module, "odswiez_uklad", odswiez_uklad, "stamp"_a);

    def_for_active(module, "wersje", version_records);
    def_for_active(module, "najnowszy_zdrowy", najnowszy_zdrowy);
    def_for_active(module, "przywroc", restore_pair, "src"_a);

    module.def("_selftest", _selftest);
    if (module.is_program()) _selftest();
}
