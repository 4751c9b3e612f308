/*
 * Writes a calculation as lines of text and places such lines in a drawing. The heading and the
 * times come first; the limit and the verdict follow only where the room's type has a threshold.
 * Every row of bands is built by one helper, which keeps the columns aligned.
 */
#include "analysis/acoustics/report.hpp"

#include <fmt/format.h>

#include "analysis/acoustics/verdict.hpp"
#include "common/text.hpp"

namespace qorv::acoustics {
namespace {

constexpr double line_spacing = 1.6;  // text heights
constexpr std::size_t label_width = 12;
constexpr std::size_t cell_width = 6;

// Serves plain numbers too, since a double converts to a filled optional; only a missing value
// becomes a dash.
std::string _fmt_rt(std::optional<double> value) { return value ? fmt::format("{:.2f}", *value) : "-"; }

// Six bands give 12 + 6 · 6 + 5 · 2 = 58 characters, as long as each text fits its width.
std::string band_row(std::string_view label, const auto& bands, auto format) {
    std::vector<std::string> cells;
    for (const auto& band : bands) cells.push_back(align_right(format(band), cell_width));
    return align_left(label, label_width) + join(cells, "  ");
}

void add_verdict(Report& linie, const Response& response, const Threshold& prog, double S_podlogi) {
    if (!prog.limits_time()) {
        // With neither a floor area nor a surface area there are no ratios, and the row shows
        // zeros.
        const Bands ratios = absorption_ratios(response, S_podlogi).value_or(Bands{});
        linie.push_back(band_row("A/S(podl.):", ratios, _fmt_rt));
        if (S_podlogi <= 0.0) {
            linie.push_back("(brak pola podlogi — A/S liczone wzgl. sumy powierzchni, orientacyjnie)");
        }
    }
    linie.push_back(fmt::format("Prog: {} = {:.2f}{} ({})", prog.cel_opis, prog.cel,
                                prog.limits_time() ? " s" : "", prog.zrodlo));

    // The ratios are worked out again inside from the same response and floor area, so the verdict
    // agrees with the row above it.
    const auto [ok, worst, opis] = _ocena(response, prog, S_podlogi);
    linie.push_back(
        fmt::format("Werdykt: {}  ({} = {})", ok ? "SPELNIA" : "NIE SPELNIA", opis, _fmt_rt(worst)));
    // A threshold of this kind must carry an STI value, because it is read here without a test.
    if (prog.rodzaj == Criterion::TimeAndSpeech) {
        linie.push_back(fmt::format(
            "UWAGA: sala mowna wymaga tez STI>={:.1f} — sprawdz osobno (nie liczone tu).", prog.STI.value()));
    }
}

}  // namespace

Report _raport_linie(const Room& room, const Calculation& calculation) {
    const auto& [response, prog] = calculation;
    Report linie{
        fmt::format("=== AKUSTYKA: {} ===", room.typ),
        fmt::format("V={:g} m3, metoda={}, powierzchnia S={:g} m2", room.V, response.metoda,
                    response.S_total),
        band_row("Pasmo[Hz]:", PASMA_HZ, [](int hz) { return std::to_string(hz); }),
        band_row("RT [s]:", response.rt, _fmt_rt),
    };
    // The floor area comes from the room, as the calculation does not hold it.
    if (prog) add_verdict(linie, response, *prog, room.S_podlogi);
    return linie;
}

Ops report_column(const Report& linie, Point first, double h) {
    const double dy = h * line_spacing;
    Ops ops;
    for (int i = 0; const std::string& line : linie) {
        // Going down means a smaller y: with h = 2.5 the step is 4, so the third line stands 8
        // below the first.
        ops.push_back({Text{{first.x, first.y - i++ * dy}, line, h}, {WARSTWA}});
    }
    return ops;
}

}  // namespace qorv::acoustics
