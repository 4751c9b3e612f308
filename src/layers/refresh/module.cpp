// qorv_odswiez_impl: the refresh of labels and tables whose sources have changed.
#include "binding/host/command.hpp"
#include "binding/suite/reactive.hpp"
#include "layers/refresh/command.hpp"
#include "layers/refresh/scan.hpp"

using namespace qorv;

QORV_MODULE(qorv_odswiez_impl, module) {
    module.import_all("pyvomt.core");
    host::import_binding(module);
    suite::require_reactive_module();

    module.def(
        "skan_odswiez",
        [](const py::object& verbose) {
            // Takes any Python value by its truth, so 0 or None also silences the scan.
            const refresh::Tally tally = refresh::skan_odswiez(runtime::truth(verbose));
            // Callers read the tuple by position: checked, stale, fresh, legacy, healed. Three
            // stale with two healed, four fresh and one legacy give (7, 3, 4, 1, 2); the red count
            // is stale minus healed.
            return py::make_tuple(tally.nb(), tally.stale, tally.fresh, tally.legacy, tally.healed);
        },
        "verbose"_a = true);

    // No error line is given here, because odswiez_auto swallows its own errors; the command below
    // lets them out and names one.
    host::add_command(module, {.function = "odswiez_auto",
                               .local_name = "QORV_ODSWIEZ_AUTO",
                               .global_name = "QORV_REFRESH_AUTO",
                               .flow = refresh::odswiez_auto,
                               .envelope = host::Envelope::None});
    host::add_command(module, {.function = "odswiez",
                               .local_name = "QORV_ODSWIEZ",
                               .global_name = "QORV_REFRESH",
                               .flow = refresh::odswiez,
                               .error_line = host::tagged_error("Odswiez")});
}
