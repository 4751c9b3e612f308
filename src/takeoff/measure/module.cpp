// qorv_pomiar_impl: labels of lengths and distances.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/measure/command.hpp"
#include "takeoff/measure/recompute.hpp"

using namespace qorv;

namespace {

// The style lives in two attributes of the module, from one run to the next.

measure::LabelStyle stored_style(const runtime::Module& module) {
    // Read anew at each run, so a value set on the module from outside takes effect with the next
    // command.
    return {runtime::real(module.get("TEXT_HEIGHT")), runtime::truth(module.get("OPIS_POZIOMO"))};
}

void store_style(runtime::Module module, measure::LabelStyle style) {
    module.set("TEXT_HEIGHT", style.height);
    module.set("OPIS_POZIOMO", style.horizontal);
}

}  // namespace

QORV_MODULE(qorv_pomiar_impl, module) {
    host::import_binding(module);
    suite::require_texts(module);

    module.set("QORV_VER", measure::QORV_VER);
    module.set("LAYER_OPISY", measure::LAYER_OPISY);
    // Writes the defaults, height 2.5 and text along the curve, so that the first run already
    // finds both attributes that stored_style reads.
    store_style(module, {});

    // The kind has to be the one that _wstaw_etykiety stores with its links, or the refresh could
    // not match those labels with this function.
    suite::zarejestruj_recompute(module, measure::link_kind, measure::_recompute);
    // Holds its own copy of `module`, because the command runs long after this initialiser has
    // returned and a reference would dangle by then.
    const auto flow = [module] {
        measure::pomiar(stored_style(module), std::bind_front(store_style, module));
    };
    host::add_command(module, {.function = "pomiar",
                               .local_name = "QORV_POMIAR",
                               .global_name = "QORV_MEASURE",
                               .flow = flow,
                               .error_line = host::keyed_error("pomiar.msg_blad_ogolny")});
}
