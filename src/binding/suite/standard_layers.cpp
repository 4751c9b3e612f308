/*
 * Reaches qorv_warstwy_std_core by attribute name, both to publish its names in another module and
 * to run its two layer generators. The import and the look-up happen at each use, so a missing
 * name raises there.
 */
#include "binding/suite/standard_layers.hpp"

#include "binding/runtime/sequences.hpp"

namespace qorv::suite {
namespace {

py::object standard_layers(const char* name) { return runtime::import("qorv_warstwy_std_core").attr(name); }

}  // namespace

void require_short_set(runtime::Module& module) {
    for (const char* name : {"_utworz_short", "_SHORT"}) module.set(name, standard_layers(name));
}

void require_full_set(runtime::Module& module) {
    for (const char* name : {"_generuj", "_W"}) module.set(name, standard_layers(name));
}

LayerCounts _utworz_short(const host::Database& database) {
    // The order of the pair matters: created first, then already present.
    const auto [created, present] = runtime::unpack<2>(standard_layers("_utworz_short")(database.native()));
    return {created, present};
}

std::size_t short_set_size() { return py::len(standard_layers("_SHORT")); }

void generate_full_set() { standard_layers("_generuj")(); }

Printable full_set_tag() { return standard_layers("_W"); }

}  // namespace qorv::suite
