// qorv_znw_impl: renaming many layers at once.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "layers/rename/checkpoint.hpp"
#include "layers/rename/command.hpp"
#include "layers/rename/selftest.hpp"

using namespace qorv;
using namespace qorv::layer_rename;

namespace {

/// The renames made before the error stay, so the user is told how to take them back.
std::string error_lines(const runtime::Failure& failure) {
    return host::keyed_error("znw.msg_blad_ogolny")(failure) + suite::T("znw.msg_blad_undo");
}

}  // namespace

QORV_MODULE(qorv_znw_impl, module) {
    module.import_all("pyvomt.core");
    host::import_binding(module);
    suite::require_texts(module);

    module.set("DEBUG_PLIKU", DEBUG_PLIKU);
    module.def("_selftest", [] { return _selftest().result(); });

    host::add_command(module, {.function = "rename_warstw",
                               .local_name = "QORV_ZNW",
                               .global_name = "QORV_RENAMELAYERS",
                               .flow = rename_warstw,
                               .error_line = error_lines});
}
