// qorv_skarpa_impl: slope hatching.
#include "binding/host/command.hpp"
#include "binding/runtime/sequences.hpp"
#include "binding/suite/texts.hpp"
#include "terrain/slope_hatching/command.hpp"

using namespace qorv;
using namespace qorv::slope_hatching;

namespace {

// A tick must unpack into exactly two points, and each is reduced to its plan position.
Line read_tick(py::handle tick) {
    const auto [start, end] = runtime::unpack<2>(tick);
    return {runtime::plan_point(start), runtime::plan_point(end)};
}

}  // namespace

QORV_MODULE(qorv_skarpa_impl, module) {
    module.set("sk", runtime::import("qorv_skarpa_core"));
    host::import_binding(module);
    suite::require_texts(module);
    module.set("_WARSTWA", WARSTWA);
    module.set("_ACI", ACI);

    // The library is looked up under "sk" at each call, so replacing that attribute changes what
    // the commands draw from then on. Only the edges and the spacing are passed; the share of the
    // short ticks and the cap on length stay at the library's defaults.
    const TickSource ticks = [module](const Points& gora, const Points& dol, double odstep) {
        return runtime::read_each(module.get("sk").attr("generuj_kreski")(gora, dol, odstep), read_tick);
    };
    // Each flow keeps its own copy of `ticks`, because the commands run long after this function
    // has returned.
    host::add_command(module, {.function = "skarpa",
                               .local_name = "QORV_SKARPA",
                               .global_name = "QORV_SLOPE_MARKS",
                               .flow = [ticks] { skarpa(ticks); },
                               .error_line = host::keyed_error("skarpa.msg_blad_ogolny")});
    host::add_command(module, {.function = "skarpa_test",
                               .local_name = "QORV_SKARPA_TEST",
                               .global_name = "QORV_SLOPE_MARKS_TEST",
                               .flow = [ticks] { skarpa_test(ticks); },
                               .error_line = host::tagged_error("SKARPA TEST"),
                               .envelope = host::Envelope::SelfTest});
}
