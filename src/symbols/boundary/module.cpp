// qorv_granica_impl: the description of a plot's boundary.
#include "binding/host/command.hpp"
#include "symbols/boundary/command.hpp"

using namespace qorv;
using namespace qorv::boundary;

// The folder search is set first, so that it already applies when the binding is imported. One
// flow, granica, serves both the local and the global command name, and QORV_VER is published as a
// module attribute.
QORV_MODULE(qorv_granica_impl, module) {
    module.search_own_folder_first();
    host::import_binding(module);

    module.set("QORV_VER", QORV_VER);

    host::add_command(module,
                      {.function = "granica",
                       .local_name = "QORV_GRANICA",
                       .global_name = "QORV_BOUNDARY",
                       .flow = granica,
                       .description = "Opis granicy dzialki: dlugosc + azymut kazdego boku -> tabela + "
                                      "etykiety. Wskaz zamknieta polilinie."});
}
