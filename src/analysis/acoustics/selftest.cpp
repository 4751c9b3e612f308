/*
 * Runs known rooms through the libraries and compares the verdicts with the expected ones. The
 * data is checked first, then a sports hall judged by time, then an office judged by absorption
 * per floor area. All checks add to one SelfTest, passed by reference and returned at the end.
 */
#include "analysis/acoustics/selftest.hpp"

#include <fmt/format.h>

#include "analysis/acoustics/verdict.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::acoustics {
namespace {

// Counted from zero, so this is the fourth band.
constexpr std::size_t band_1000_hz = 3;

/// An acoustic ceiling over a carpet.
Portions soft_surfaces(double area) {
    // Each material gets the whole area, so the total is twice the argument: 1500 gives 3000 m2.
    return {{area, "Sufit akust. welna szkl. 40 mm"}, {area, "Wykladzina dywanowa (cienka)"}};
}

Verdict verdict_of(const Calculation& calculation, double S_podlogi = 0.0) {
    // A room type without a limit ends the run with an exception instead of counting as one failed
    // check.
    if (!calculation.prog) throw TypeError("brak progu");
    return _ocena(calculation.response, *calculation.prog, S_podlogi);
}

void check_verdict(runtime::SelfTest& test, const char* name, bool complies, const Calculation& calculation,
                   double S_podlogi = 0.0) {
    const Verdict verdict = verdict_of(calculation, S_podlogi);
    // The threshold can be dereferenced here because verdict_of has already thrown if there was
    // none.
    test.chk(name, verdict.ok == complies, std::pair(verdict.worst, calculation.prog->cel));
}

void check_sports_hall(runtime::SelfTest& test, const suite::AcousticLibraries& libraries) {
    Room hall{.typ = "Sala / hala sportowa", .V = 4000.0, .powierzchnie = soft_surfaces(1500.0)};
    check_verdict(test, "sala sport. chlonna -> SPELNIA (prog 1,5)", true, libraries._oblicz(hall));

    // The same 3000 m2 in total as the soft hall, so only the material makes the difference.
    hall.powierzchnie = {{3000.0, "Beton surowy"}};
    const Calculation bare = libraries._oblicz(hall);
    check_verdict(test, "sala sport. twarda -> NIE SPELNIA", false, bare);

    // Sabine is forced because the absorption of objects counts only under that method. The air is
    // switched off here but was on for the bare hall, so the audience has to outweigh it: by
    // chlonnosc_powietrza that is 4 · 0.0011 · 4000 = 17.6 m2 at this band.
    hall.metoda = "sabine";
    hall.powietrze = false;
    hall.obiekty = {{200.0, "Publicznosc [m2/os]"}};
    const auto occupied = libraries._oblicz(hall).response.rt.at(band_1000_hz);
    const auto empty = bare.response.rt.at(band_1000_hz);
    test.chk("200 osob skraca RT (RT_osoby < RT_pusto)", occupied && empty && *occupied < *empty,
             std::pair(occupied, empty));
}

void check_office(runtime::SelfTest& test, const suite::AcousticLibraries& libraries) {
    constexpr double floor_area = 100.0;
    const Calculation office = libraries._oblicz({.typ = "Biuro open-space",
                                                  .V = 300.0,
                                                  .metoda = "sabine",
                                                  .powierzchnie = soft_surfaces(floor_area)});
    // The floor area is passed separately to the verdict; the room given to the libraries leaves
    // it at 0.
    const Verdict by_floor = verdict_of(office, floor_area);
    test.chk("open-space -> ocena A/S(podloga), nie T", contains(by_floor.opis, "A/S"), by_floor.opis);
    check_verdict(test, "open-space A/S(podl.)>=1,1 -> SPELNIA", true, office, floor_area);

    // Without a floor area the divisor is the total of both surfaces, 200 instead of 100 m2, which
    // halves each ratio.
    const Verdict by_surfaces = verdict_of(office);
    // An empty optional compares as less than a filled one, so the presence of the value is tested
    // before the comparison.
    test.chk("bez pola podlogi A/S spada -> inny werdykt",
             !by_surfaces.ok && by_surfaces.worst && by_surfaces.worst < by_floor.worst,
             std::pair(by_surfaces.worst, by_floor.worst));
}

}  // namespace

runtime::SelfTest selftest(const suite::AcousticLibraries& libraries) {
    runtime::SelfTest test;
    const auto [passed, failed] = libraries.check_data();
    test.chk(fmt::format("baza danych spojna ({}/{})", passed, passed + failed), failed == 0,
             std::pair(passed, failed));
    check_sports_hall(test, libraries);
    check_office(test, libraries);
    return test;
}

}  // namespace qorv::acoustics
