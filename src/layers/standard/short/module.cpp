// qorv_wss_impl: the short standard set of layers.
#include "binding/host/command.hpp"
#include "binding/host/console.hpp"
#include "binding/suite/standard_layers.hpp"
#include "binding/suite/texts.hpp"

using namespace qorv;

namespace {

// The 42 is written out here, while the command's message asks short_set_size(); a change to the
// set must be carried into this text by hand.
constexpr const char* description =
    "Warstwy Standard Short - praktyczny zestaw 42 warstw (ustawienia praktyka: gotowe kolory,\n"
    "    typy linii i grubosci pod codzienna robote projektanta).";

// Creates the layers in the working database, then reports. The message takes its numbers by
// position: created, present, size of the set.
void wss() {
    const auto [created, present] = suite::_utworz_short(host::Database::working());
    host::print(suite::T("warstwy.wss_utworzono", created, present, suite::short_set_size()));
    host::print(suite::T("warstwy.wss_gotowy"));
}

}  // namespace

QORV_MODULE(qorv_wss_impl, module) {
    module.search_own_folder_first();
    host::import_binding(module);
    suite::require_short_set(module);
    suite::require_texts(module);

    // Errors raised in wss are left to the error line, so the closing message appears only when
    // the layers and the first message went through.
    host::add_command(module, {.function = "wss",
                               .local_name = "QORV_WSS",
                               .global_name = "QORV_LAYERSTD_SHORT",
                               .flow = wss,
                               .error_line = host::keyed_error("warstwy.wss_blad"),
                               .description = description});
}
