// qorv_pola_impl: the area takeoff.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/areas/command.hpp"
#include "takeoff/areas/figures.hpp"
#include "takeoff/areas/recompute.hpp"

using namespace qorv;

// Registers the takeoff with the host. Labels and tables linked under link_kind are handed to
// _recompute, and the command runs pola, with an error line looked up by key in the suite's texts,
// which are required first.
QORV_MODULE(qorv_pola_impl, module) {
    host::import_binding(module);
    module.search_own_folder_first();
    suite::require_texts(module);

    module.set("QORV_VER", areas::QORV_VER);

    suite::zarejestruj_recompute(module, areas::link_kind, areas::_recompute);
    host::add_command(module, {.function = "pola",
                               .local_name = "QORV_POLA",
                               .global_name = "QORV_AREAS",
                               .flow = areas::pola,
                               .error_line = host::keyed_error("pola.msg_blad_ogolny")});
}
