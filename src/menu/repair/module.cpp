// qorv_cui_impl: the repair of the host's main menu file.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "menu/repair/command.hpp"
#include "menu/repair/reload.hpp"

using namespace qorv;
using namespace qorv::menu;

QORV_MODULE(qorv_cui_impl, module) {
    host::import_binding(module);
    suite::require_texts(module);

    module.set("LOG", LOG);
    module.set("GRUPA_MENU", GRUPA_MENU);
    module.set("WORKSPACE", WORKSPACE);

    // The log is written wherever the attribute points when the command runs.
    const auto flow = [module] { naprawa_cui(Log(runtime::to_text(module.get("LOG")))); };
    host::add_command(module, {.function = "naprawa_cui",
                               .local_name = "QORV_CUI",
                               .global_name = "QORV_REPAIRCUI",
                               .flow = flow,
                               .envelope = host::Envelope::None});
}
