/*
 * Runs one measurement: asks for mode and style, has the style remembered, then starts the chosen
 * mode. A cancelled request leaves the remembered style alone, whereas an unknown mode is reported
 * after its style has already been stored.
 */
#include "takeoff/measure/command.hpp"

#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/measure/dialog.hpp"
#include "takeoff/measure/modes.hpp"

namespace qorv::measure {

using host::print;
using suite::T;

void pomiar(LabelStyle last, const std::function<void(LabelStyle)>& remember) {
    const auto request = ask_request(last.height);
    if (!request) return print(T("pomiar.msg_anulowano"));
    remember(request->style);

    switch (request->mode) {
        case Mode::Sides: return _tryb_boki(request->style);
        case Mode::Distance: return _tryb_odleglosc(request->style);
        case Mode::Unknown: return print(T("pomiar.msg_nieznany_tryb", request->answer));
    }
}

}  // namespace qorv::measure
