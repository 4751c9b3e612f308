// qorv_tabelka_impl: the title block and its logo.
#include "binding/host/command.hpp"
#include "sheet/title_block/command.hpp"

using namespace qorv;
using namespace qorv::sheet::title_block;

QORV_MODULE(qorv_tabelka_impl, module) {
    host::import_binding(module);

    // The two flow functions are only handed over here, not called, so loading the module asks the
    // user nothing and draws nothing.
    host::add_command(module, {.function = "tabelka", .local_name = "QORV_TABELKA", .flow = _generuj});
    host::add_command(module,
                      {.function = "tabelka_logo", .local_name = "QORV_TABELKA_LOGO", .flow = _wstaw_logo});
}
