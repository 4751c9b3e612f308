/*
 * Looks up a localised template in Python and fills it with values.
 */
#include "binding/suite/texts.hpp"

namespace qorv::suite {
namespace {

py::object lookup_function() { return runtime::import("qorv_teksty").attr("T"); }

}  // namespace

void require_texts(runtime::Module& module) { module.set("T", lookup_function()); }

std::string detail::text(const py::tuple& lookup, const py::tuple& values) {
    const py::str found = lookup_function()(*lookup);
    // Without values no formatting runs, so `%%` stays doubled.
    return runtime::to_text(values.empty() ? py::object(found) : found.attr("__mod__")(values));
}

}  // namespace qorv::suite
