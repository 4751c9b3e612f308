// qorv_diag_impl: the report on the runtime that the host embeds.
#include "binding/host/command.hpp"
#include "diagnostics/report/report.hpp"

using namespace qorv;

QORV_MODULE(qorv_diag_impl, module) {
    host::import_binding(module);
    host::add_command(module, {.function = "diag",
                               .local_name = "QORV_DIAG",
                               .flow = diagnostics::diag,
                               .envelope = host::Envelope::None});
}
