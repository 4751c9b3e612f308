#include "binding/host/queue.hpp"

#include "binding/host/api.hpp"
#include "common/errors.hpp"

namespace qorv::host {
namespace {

/// Hands `text` to the document manager for `document`; false when either is missing.
bool send(const py::object& manager, const py::object& document, std::string_view text) {
    if (manager.is_none() || document.is_none()) return false;
    manager.attr("sendStringToExecute")(document, text, true, false, true);
    return true;
}

}  // namespace

bool try_queue_command(std::string_view text) {
    const py::object manager = api("qxDocManagerPtr")();
    return !manager.is_none() && send(manager, manager.attr("mdiActiveDocument")(), text);
}

void queue_command(std::string_view text) {
    const py::object manager = api("qxDocManagerPtr")();
    if (!send(manager, api("curDoc")(), text)) throw RuntimeError("brak aktywnego dokumentu");
}

}  // namespace qorv::host
