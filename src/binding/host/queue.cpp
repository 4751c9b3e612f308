#include "binding/host/queue.hpp"

#include "binding/host/api.hpp"
#include "common/errors.hpp"

namespace qorv::host {

bool try_queue_command(std::string_view text) {
    const py::object manager = api("qxDocManagerPtr")();
    if (manager.is_none()) return false;
    const py::object document = manager.attr("mdiActiveDocument")();
    if (document.is_none()) return false;
    manager.attr("sendStringToExecute")(document, text, true, false, true);
    return true;
}

void queue_command(std::string_view text) {
    const py::object manager = api("qxDocManagerPtr")();
    const py::object document = api("curDoc")();
    if (manager.is_none() || document.is_none()) throw RuntimeError("brak aktywnego dokumentu");
    manager.attr("sendStringToExecute")(document, text, true, false, true);
}

}  // namespace qorv::host
