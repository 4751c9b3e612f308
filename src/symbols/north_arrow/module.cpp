// qorv_pn_impl: the north arrow.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "symbols/north_arrow/command.hpp"
#include "symbols/north_arrow/styles.hpp"

using namespace qorv;
using namespace qorv::north_arrow;

// Publishes the default height and the style keys on the module and registers the three commands
// of the north arrow. The host binding and the texts are brought in before the commands are added.
QORV_MODULE(qorv_pn_impl, module) {
    host::import_binding(module);
    suite::require_texts(module);

    module.set("DEF_ROZMIAR", DEF_ROZMIAR);
    // Only the keys are published; the figure functions stay on this side.
    module.set("STYLE", runtime::as_tuple(STYLE, &Style::key));

    host::add_command(module, {.function = "strzalka_polnocy",
                               .local_name = "QORV_PN",
                               .flow = _generuj,
                               .error_line = host::keyed_error("pn.msg_blad_ogolny")});
    host::add_command(module, {.function = "strzalka_galeria",
                               .local_name = "QORV_STRZALKA_GALERIA",
                               .flow = _galeria,
                               .error_line = host::keyed_error("pn.msg_blad_galeria")});
    // The self-test has its own envelope in place of the keyed error line that the two drawing
    // commands carry.
    host::add_command(module, {.function = "strzalka_polnocy_test",
                               .local_name = "QORV_PN_TEST",
                               .flow = _selftest,
                               .envelope = host::Envelope::SelfTest});
}
