// qorv_rzedne_impl: elevation markers.
#include <memory>

#include "binding/host/command.hpp"
#include "binding/host/entity.hpp"
#include "symbols/elevation/command.hpp"

using namespace qorv;
using namespace qorv::elevation;

// Sets two constants and a delete function as attributes of the module, then registers three
// commands whose flows are the functions of command.hpp.
QORV_MODULE(qorv_rzedne_impl, module) {
    module.import_all("pyvomt.core");
    host::import_binding(module);

    module.set("BASE_NAME", BASE_NAME);
    module.set("QORV_VER", QORV_VER);
    module.def(
        "_skasuj", [](const py::object& oid) { return host::_skasuj(host::ObjectId(oid)); }, "oid"_a);

    // Each flow holds its own copy of this pointer, so the maker outlives this function. All three
    // draw on one counter, so a recompute cannot repeat a name that a placing run has made.
    const auto names = std::make_shared<NameMaker>();
    host::add_command(module, {.function = "rzedne",
                               .local_name = "QORV_RZEDNE",
                               .global_name = "QORV_LEVEL",
                               .flow = [names] { rzedne(*names); },
                               .error_line = host::tagged_error("Rzedne")});
    host::add_command(module, {.function = "rzedne_aktualizuj",
                               .local_name = "QORV_RZEDNE_AKTUALIZUJ",
                               .global_name = "QORV_LEVEL_UPDATE",
                               .flow = [names] { _przelicz(*names); },
                               .error_line = host::tagged_error("Aktualizuj")});
    // The self-test takes the same maker, so its trial names use up counter values; the gaps do
    // not matter, as the counter only has to differ.
    host::add_command(module, {.function = "rzedne_test",
                               .local_name = "QORV_RZEDNE_TEST",
                               .flow = [names] { _selftest(*names); },
                               .envelope = host::Envelope::SelfTest,
                               .description = "Autotest znacznikow rzednych (format wg normy + ksztalty + "
                                              "metadane). Przeklej PODSUMOWANIE."});
}
