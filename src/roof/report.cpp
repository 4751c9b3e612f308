/*
 * Works out the areas, the pitch and the height of the roof, prints them and puts the same figures
 * into the drawing as a small table. They are measured once and handed to both, so the two cannot
 * differ. The printing comes first, and a table that fails does not undo it.
 */
#include "roof/report.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "binding/host/texts.hpp"
#include "binding/host/variables.hpp"
#include "binding/suite/texts.hpp"
#include "common/arithmetic.hpp"
#include "common/text.hpp"
#include "roof/arrows.hpp"
#include "roof/units.hpp"

namespace qorv::roof {
namespace {

using suite::T;

/// In drawing units and degrees.
struct Figures {
    // The plan area.
    double pow_rzut;
    // The area along the slopes.
    double pow_polaci;
    // The pitch, in degrees.
    double kat;
    // Empty when the roof has no run, and the report and the table then leave the height out.
    std::optional<double> wysokosc;
};

/// Every slope of a roof has the same pitch, so one factor stretches the whole plan.
Figures measure(const Outline& outline, double ratio, double run) {
    const double plan_area = _pole_rzutu(outline);
    // A ratio of 0.75 gives the factor 1.25, so 100 in plan is 125 on the slopes.
    Figures figures{plan_area, require_finite(plan_area * std::sqrt(1.0 + ratio * ratio)),
                    degrees(std::atan(ratio))};
    // Height is run times ratio: a run of 5 at 0.75 rises 3.75.
    if (run != 0.0) figures.wysokosc = run * ratio;
    return figures;
}

std::string three_decimals(const std::optional<double>& value) {
    return value ? fmt::format("{:.3f}", *value) : "None";
}

void _wstaw_tabelke(Drawing& drawing, const Outline& outline, const std::string& etyk, const Figures& figures,
                    const Debug& _dbg) {
    std::vector paragraphs{T("dach.tab_naglowek", etyk), T("dach.tab_pow_rzutu", _fmt_pole(figures.pow_rzut)),
                           T("dach.tab_pow_polaci", _fmt_pole(figures.pow_polaci))};
    if (figures.wysokosc) paragraphs.push_back(T("dach.tab_wys", _fmt_dl(*figures.wysokosc)));

    // The text hangs from its corner, so that is raised by all its lines and a gap.
    const double h = _h(outline.points, host::text_height());
    const Box box = bounds(outline.points).value();
    // Each paragraph is given 1.7 text heights and the gap 1.5: four paragraphs at height 10 put
    // the corner 83 above the top of the outline.
    const Point corner{box.min.x, box.max.y + h * (1.7 * static_cast<double>(paragraphs.size()) + 1.5)};

    // "\\P" is the paragraph break of an MTEXT. A failure in here is only a debug line, so the
    // command goes on without the table.
    const auto failure = runtime::attempt(
        [&] { drawing.add(host::new_mtext(corner, join(paragraphs, "\\P"), h), table_layer); });
    if (failure) _dbg("tabelka nieudana: {}", failure->message());
}

}  // namespace

void _raport_oblicz(Drawing& drawing, const Outline& outline, const Slope& slope, double run,
                    const Debug& _dbg) {
    const Figures figures = measure(outline, slope.ratio, run);

    _log(T("dach.rap_naglowek", slope.etyk));
    _log(T("dach.rap_pow_rzutu", _fmt_pole(figures.pow_rzut)));
    _log(T("dach.rap_pow_polaci", _fmt_pole(figures.pow_polaci), figures.kat));
    if (figures.wysokosc) _log(T("dach.rap_wysokosc", _fmt_dl(*figures.wysokosc)));
    // A run of 0 stands for no run, so it is shown as "None", like the missing height.
    _dbg("oblicz: rzut={:.3f} polaci={:.3f} kat={:.2f} run={} wys={}", figures.pow_rzut, figures.pow_polaci,
         figures.kat, run != 0.0 ? three_decimals(run) : "None", three_decimals(figures.wysokosc));

    _wstaw_tabelke(drawing, outline, slope.etyk, figures, _dbg);
}

}  // namespace qorv::roof
