// qorv_debug_impl: the switch of the suite-wide debug output.
#include "binding/host/command.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/boot.hpp"

using namespace qorv;

namespace {

constexpr const char* description =
    "Wlacz/wylacz tryb debug QORV (verbose bannery i logi na wierszu polecen). Przelacznik:\n"
    "    kazde wywolanie odwraca stan. Domyslnie wylaczony (cicho).";

/// Reports the state in force, which need not be the one asked for.
void qorv_debug() {
    const bool on = suite::debug_ustaw(!suite::debug_wlaczony());
    host::print(on ? "\n[QORV] Tryb debug: WLACZONY - narzedzia beda pisac bannery wersji i verbose."
                   : "\n[QORV] Tryb debug: WYLACZONY - wierszy polecen zostaje czysty (stan domyslny).");
}

}  // namespace

QORV_MODULE(qorv_debug_impl, module) {
    module.search_own_folder_first();
    host::import_binding(module);
    host::add_command(module, {.function = "qorv_debug",
                               .local_name = "QORV_DEBUG",
                               .flow = qorv_debug,
                               .description = description});
}
