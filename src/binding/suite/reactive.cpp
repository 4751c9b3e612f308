/*
 * Stores and queries the links between results and their sources through `qorv_reaktywne_core`,
 * and registers the functions that rebuild results. Wrapped objects are passed on in native form,
 * while a callback's Python arguments are wrapped before the C++ function sees them. The module is
 * imported when needed, and only registration tolerates its absence.
 */
#include "binding/suite/reactive.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::suite {
namespace {

py::module_ reactive_module() { return runtime::import("qorv_reaktywne_core"); }

/// A handle that is missing keeps its place, empty.
Handles stored_handles(const py::object& stored) {
    Handles handles;
    if (stored.is_none()) return handles;
    // For example, "1A", None, "2B" becomes "1A", "", "2B", so the third source is still found at
    // index 2.
    for (const py::handle handle : stored)
        handles.push_back(handle.is_none() ? "" : runtime::to_text(handle));
    return handles;
}

}  // namespace

LinkParameters::LinkParameters(std::initializer_list<std::pair<const char*, Value>> entries)
    : entries_(runtime::as_dict(entries)) {}

// A non-empty dictionary is shared, not copied, so `set_flag` also changes the caller's object.
// None or an empty one is replaced by a new dictionary.
LinkParameters::LinkParameters(const py::object& stored)
    : entries_(runtime::truth(stored) ? stored : py::dict()) {}

bool LinkParameters::flag(const char* key) const { return runtime::truth(runtime::lookup(entries_, key)); }

std::int64_t LinkParameters::integer(const char* key, std::int64_t fallback) const {
    return runtime::to_int(runtime::lookup(entries_, key, fallback));
}

double LinkParameters::number(const char* key, double fallback) const {
    return runtime::to_float(runtime::lookup(entries_, key, fallback));
}

std::string LinkParameters::text(const char* key, std::string_view fallback) const {
    return runtime::to_text(runtime::lookup(entries_, key, fallback));
}

// The parameters are left out of the call altogether, so the library's own default applies.
void zapisz_reakt(const host::ObjectId& result, std::string_view kind, const Handles& sources) {
    reactive_module().attr("zapisz_reakt")(result.native(), kind, sources);
}

void zapisz_reakt(const host::ObjectId& result, std::string_view kind, const Handles& sources,
                  const LinkParameters& parameters) {
    reactive_module().attr("zapisz_reakt")(result.native(), kind, sources, parameters.native());
}

void zarejestruj_recompute(runtime::Module& module, const char* kind, Recompute recompute) {
    // This export stands outside the guard below, so `_recompute` exists even when the reactive
    // module does not.
    module.def(
        "_recompute",
        [recompute = std::move(recompute)](const py::object& result, const py::object& handles,
                                           const py::object& parameters) {
            return recompute(host::ObjectId(result), stored_handles(handles), LinkParameters(parameters));
        },
        "oid_tabeli"_a, "handles"_a, "params"_a);
    // Registration passes on the Python function fetched back from the module, so it has to come
    // after the definition above.
    runtime::ignore_errors([&] {
        module.set("_reakt_reg", reactive_module());
        reactive_module().attr("zarejestruj_recompute")(kind, module.get("_recompute"));
    });
}

void require_reactive_module() { reactive_module(); }

std::optional<std::string> ma_nasza_xdata(const host::Entity& entity) {
    const py::object link = reactive_module().attr("ma_nasza_xdata")(entity.native());
    if (link.is_none()) return std::nullopt;
    return runtime::to_text(runtime::item(link, 0));
}

Freshness stan_z_otwartej(const host::Entity& result) {
    const py::object answer = reactive_module().attr("stan_z_otwartej")(result.native());
    const std::string state = runtime::to_text(runtime::item(answer, 0));
    if (state == "AKTUALNE") return Freshness::Fresh;
    // Every text other than the two known states counts as Legacy.
    return state == "NIEAKTUALNE" ? Freshness::Stale : Freshness::Legacy;
}

// Any answer but this exact text gives false, while exceptions still pass to the caller.
bool recompute_i_rebaseline(const host::ObjectId& result) {
    return runtime::to_text(reactive_module().attr("recompute_i_rebaseline")(result.native())) ==
           "PRZELICZONO";
}

}  // namespace qorv::suite
