/*
 * Turns lengths, areas and the overhang between drawing units and metric ones. Each function reads
 * the drawing's unit afresh, so a change of INSUNITS takes effect at the next call.
 */
#include "roof/units.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "binding/host/variables.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"

namespace qorv::roof {
namespace {

// An unreadable variable counts as 0, which has no row in DO_M and so leads to the texts in
// drawing units.
int _insunits() { return host::integer_variable("INSUNITS").value_or(0); }

std::optional<MetricUnit> metric_unit() {
    const auto unit = std::ranges::find(DO_M, _insunits(), &MetricUnit::insunits);
    if (unit == DO_M.end()) return std::nullopt;
    return *unit;
}

}  // namespace

std::string _fmt_pole(double pow_units) {
    const auto unit = metric_unit();
    if (!unit) return suite::T("dach.jedn_pow_rys", pow_units);
    // An area takes the factor twice: 96,000,000 in millimetres is 96.00 m².
    return fmt::format("{:.2f} m²", pow_units * unit->metres * unit->metres);
}

std::string _fmt_dl(double dl_units) {
    const auto unit = metric_unit();
    if (!unit) return suite::T("dach.jedn_dl_rys", dl_units);
    return fmt::format("{:.2f} m", dl_units * unit->metres);
}

Overhang _okap_na_jednostki(double okap_cm) {
    const auto unit = metric_unit();
    if (!unit) return {okap_cm, suite::T("dach.jedn_okap_nieznane", okap_cm)};
    // 50 cm is 500 units in a millimetre drawing and 0.5 in a metre drawing.
    return {okap_cm * unit->per_centimetre, _fmt(okap_cm) + " cm"};
}

}  // namespace qorv::roof
