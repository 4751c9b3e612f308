// qorv_podzialka_impl: the graphic scale bar.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "symbols/scale_bar/bar.hpp"
#include "symbols/scale_bar/command.hpp"

using namespace qorv;
using namespace qorv::scale_bar;

// Puts the scale bar on the host: after the host binding is imported and the suite's texts are
// required, the module gets four default values and two commands. One command runs _generuj to
// draw, the other runs _selftest in the self-test envelope, which builds bars in memory and draws
// nothing.
QORV_MODULE(qorv_podzialka_impl, module) {
    host::import_binding(module);
    suite::require_texts(module);

    module.set("DEF_WARTOSC", DEF_WARTOSC);
    module.set("DEF_JEDNOSTKA", DEF_JEDNOSTKA);
    module.set("DEF_SKALA", DEF_SKALA);
    module.set("DEF_PODZIALY", DEF_PODZIALY);

    host::add_command(module, {.function = "podzialka", .local_name = "QORV_PODZIALKA", .flow = _generuj});
    host::add_command(module, {.function = "podzialka_test",
                               .local_name = "QORV_PODZIALKA_TEST",
                               .flow = _selftest,
                               .envelope = host::Envelope::SelfTest,
                               .description = "Autotest generatora podzialki liniowej (bez rysowania). Wpisz "
                                              "komende, przeklej PODSUMOWANIE."});
}
