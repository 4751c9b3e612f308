// qorv_slonce_impl: the sun path diagram.
#include "analysis/sun_path/command.hpp"
#include "analysis/sun_path/options.hpp"
#include "binding/host/command.hpp"
#include "binding/runtime/sequences.hpp"
#include "binding/suite/texts.hpp"

using namespace qorv;
using namespace qorv::sun_path;

// Fills the Python module: the defaults and the cities become attributes, and the command is
// registered last, with `_rysuj` as its flow.
QORV_MODULE(qorv_slonce_impl, module) {
    host::import_binding(module);
    suite::require_texts(module);

    module.set("DEF_SZER", DEF_SZER);
    module.set("DEF_MIESIAC", DEF_MIESIAC);
    module.set("DEF_DZIEN", DEF_DZIEN);
    module.set("DEF_PROMIEN", DEF_PROMIEN);
    // Each city becomes a plain pair, such as ("Kraków", 50.06), so Python needs no class for it.
    module.set("MIASTA", runtime::list_of(MIASTA, [](City city) { return std::pair(city.name, city.szer); }));

    host::add_command(module, {.function = "slonce",
                               .local_name = "QORV_SLONCE",
                               .global_name = "QORV_SUNPATH",
                               .flow = _rysuj,
                               .error_line = host::keyed_error("slonce.msg_blad_ogolny")});
}
