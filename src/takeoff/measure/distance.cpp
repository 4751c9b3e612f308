/*
 * Takes points in pairs until one is not given, and leaves a measuring line and a label for each
 * pair. label_distance tells whether the label was placed, and _tryb_odleglosc counts those pairs
 * alone. The closing lines are printed however the loop ends.
 */
#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/measure/drawing.hpp"
#include "takeoff/measure/modes.hpp"

namespace qorv::measure {
namespace {

using host::print;
using suite::T;

/// True when the pair got its label.
bool label_distance(Point3 a, Point3 b, LabelStyle style) {
    const Measurement measurement = straight(a, b);
    // Tested before anything is drawn, so coinciding points leave neither line nor label, and the
    // loop goes on with the next pair.
    if (measurement.length <= 0.0) {
        print(T("pomiar.msg_punkty_pokrywaja"));
        return false;
    }
    _rysuj_linie_pomiaru(a, b);
    // A span of one over the local measurement, so the number placed is compared with 1.
    const bool labelled = _wstaw_etykiety({&measurement, 1}, style) == 1;
    print(labelled ? T("pomiar.msg_odleglosc", measurement.text) : T("pomiar.blad_etykieta_odleglosci"));
    return labelled;
}

}  // namespace

void _tryb_odleglosc(LabelStyle style) {
    int licznik = 0;
    while (const auto a = host::get_point(T("pomiar.prompt_punkt_a")).value) {
        const auto b = host::get_point(T("pomiar.prompt_punkt_b")).value;
        if (!b) {
            print(T("pomiar.msg_przerwano_b"));
            break;
        }
        if (label_distance(*a, *b, style)) ++licznik;
    }
    print(T("pomiar.banner_odleglosc"));
    print(T("pomiar.msg_odcinkow_opisanych", licznik));
}

}  // namespace qorv::measure
