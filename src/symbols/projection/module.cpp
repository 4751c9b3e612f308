// qorv_rzut_impl: the symbol of the projection method.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "symbols/projection/command.hpp"

using namespace qorv;

// Loads pyvomt.core, the host binding and the texts, in that order, then registers the projection
// symbol's command under a local and a global name, with a keyed text for errors.
QORV_MODULE(qorv_rzut_impl, module) {
    module.import_all("pyvomt.core");
    host::import_binding(module);
    suite::require_texts(module);

    host::add_command(module, {.function = "rzutowanie",
                               .local_name = "QORV_RZUT",
                               .global_name = "QORV_PROJECTION_SYMBOL",
                               .flow = projection::rzutowanie,
                               .error_line = host::keyed_error("rzut.msg_blad")});
}
