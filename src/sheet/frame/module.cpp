// qorv_formatka_impl: the sheet frame.
#include "binding/host/command.hpp"
#include "binding/suite/texts.hpp"
#include "sheet/frame/command.hpp"
#include "sheet/frame/geometry.hpp"

using namespace qorv;
using namespace qorv::sheet::frame;

QORV_MODULE(qorv_formatka_impl, module) {
    suite::require_texts(module);
    host::import_binding(module);

    py::dict sizes;
    // Gives Python a dict from key to (width, height), such as "A4" to (210.0, 297.0). A4L is
    // included, unlike among the window's size buttons.
    for (const Format& format : FORMATY) sizes[py::cast(format.key)] = py::make_tuple(format.w, format.h);
    module.set("FORMATY", sizes);

    // The command is registered under W, the same name that the offer to switch spaces queues
    // again.
    host::add_command(module, {.function = "formatka", .local_name = W, .flow = _generuj});
}
