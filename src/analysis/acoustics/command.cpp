/*
 * Runs the acoustics command from input to drawing. A room comes from the dialog or, where none is
 * available, from the command line; the libraries calculate it, and the report made from the
 * result is printed and then offered as a table in model space. The report is printed before the
 * insertion point is asked for, so a skipped or failed table loses no result. A second command
 * prints the log and the counts of the self-test.
 */
#include "analysis/acoustics/command.hpp"

#include <fmt/format.h>

#include "analysis/acoustics/input.hpp"
#include "analysis/acoustics/report.hpp"
#include "analysis/acoustics/selftest.hpp"
#include "binding/dialog/window.hpp"
#include "binding/host/console.hpp"
#include "binding/host/layers.hpp"
#include "binding/host/variables.hpp"
#include "common/arithmetic.hpp"

namespace qorv::acoustics {
namespace {

using host::print;

void print_lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) print("\n" + line);
}

/// The number of lines that model space accepted.
int _rysuj_raport(Point at, const Report& linie, double h) {
    host::_zapewnij_warstwe(host::Database::working(), WARSTWA, {});
    auto space = host::_otworz_model_space();
    if (!space) {
        print("\n[BLAD] brak model space.");
        return 0;
    }
    // A line that fails is reported and left out, so the count can be smaller than the report.
    // Zero stands both for no model space and for no line drawn, and the caller treats the two
    // alike.
    return space->draw_each(report_column(linie, at, h), [](const runtime::Failure& failure) {
        print(fmt::format("\n  (pominieto wiersz: {})", failure.message()));
    });
}

}  // namespace

void akustyka(const suite::AcousticLibraries& libraries) {
    const std::optional<Room> room = dialog::is_available() ? _panel(libraries) : _panel_cli(libraries);
    if (!room) return print("\nAnulowano.");
    if (room->powierzchnie.empty()) {
        return print("\n[Akustyka] Brak powierzchni z materialem — nie ma z czego liczyc.");
    }
    // The dialog turns a volume that it cannot read into 0.0, so this test stops that case too.
    if (room->V <= 0.0) return print("\n[Akustyka] Kubatura V musi byc > 0.");

    const Calculation calculation = libraries._oblicz(*room);
    print(fmt::format("\n[1/3] RT policzone (metoda {}, S={:g} m2).", calculation.response.metoda,
                      require_finite(calculation.response.S_total)));

    const Report linie = _raport_linie(*room, calculation);
    print_lines(linie);
    print("\n[2/3] Werdykt policzony.");

    const auto at = host::_pytaj_punkt("Punkt wstawienia tabeli wynikow (Enter=pomin): ");
    if (!at) return print("\n[3/3] Tabela pominieta (wynik w konsoli powyzej).");
    const int drawn = _rysuj_raport(at->plan(), linie, host::text_height());
    if (drawn == 0) return print("\n[3/3] Nie udalo sie wstawic tabeli (wynik w konsoli powyzej).");
    print(fmt::format("\n[3/3] Tabela wstawiona ({} wierszy, warstwa '{}').", drawn, WARSTWA));
}

void akustyka_test(const suite::AcousticLibraries& libraries) {
    const runtime::SelfTest test = selftest(libraries);
    print_lines(test.log());
    print(fmt::format("\n[AKUSTYKA TEST] {} OK / {} FAIL.", test.passed(), test.failed()));
}

}  // namespace qorv::acoustics
