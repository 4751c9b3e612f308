/*
 * Carries out what the user chose in the window: print the report, place the image, read a point,
 * in that order. Errors of the window and of reading a point are turned into messages, while those
 * of the report and the placement pass on. Queuing a command text is a separate service with its
 * own guard.
 */
#include "geodata/raster/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/queue.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/boot.hpp"
#include "binding/suite/texts.hpp"
#include "geodata/raster/dialog.hpp"
#include "geodata/raster/placement.hpp"
#include "geodata/raster/report.hpp"

namespace qorv::raster {
namespace {

using host::print;
using suite::T;

void print_tagged(std::string_view message) { print(fmt::format("\n[{}] {}", command_name, message)); }

/// The image lies on its world coordinates, so those of the drawing are the answer.
void _odczytaj_punkt() {
    // Keeps an error at the prompt from ending the command; a cancelled prompt is no error and
    // only gives a point without a value.
    const auto failure = runtime::attempt([] {
        const auto point = host::get_point(T("georaster.prompt_punkt")).value;
        if (!point) return print(T("georaster.msg_anulowano_punkt"));
        print(T("georaster.msg_wspolrzedne", point->x, point->y, point->z));
    });
    if (failure) print(T("georaster.msg_blad_punkt", failure->message()));
}

}  // namespace

void qorv_georaster() {
    suite::zdarzenie(command_name);

    Request request;
    if (const auto failure = runtime::attempt([&] { request = _okno({}, {}); })) {
        suite::blad(command_name, *failure);
        return print(T("georaster.msg_blad_okna", failure->type_name(), failure->message()));
    }
    const auto& [path, geo, wynik] = request;
    // Both values are dereferenced below, so a window closed without either counts as cancelled.
    if (!wynik || !geo) return print(T("georaster.msg_anulowano"));

    if (wynik->raport) print(_raport(*path, *geo));
    if (wynik->osadz) {
        const Placement placement = osadz_raster(*path, *geo);
        print_tagged(placement.message);
        // A failed placement also skips the reading, which relies on the image lying on its
        // coordinates. If no placement was asked for, the point is still read.
        if (!placement.placed) return;
    }
    if (wynik->odczyt) _odczytaj_punkt();
}

// True means that the text was queued, not that the command has run or succeeded.
bool _defer(std::string_view cmd) {
    const auto failure = runtime::attempt([&] { host::queue_command(cmd); });
    if (failure) print_tagged("Nie moge zakolejkowac osadzenia: " + failure->message());
    return !failure;
}

}  // namespace qorv::raster
