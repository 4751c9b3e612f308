#include "binding/host/queue.hpp"

#include "binding/host/api.hpp"

namespace qorv::host {

void queue_command(std::string_view text) {
    const py::object manager = api("qxDocManagerPtr")();
    manager.attr("sendStringToExecute")(manager.attr("mdiActiveDocument")(), text, true, false, true);
}

}  // namespace qorv::host
