/*
 * Asks a Python evaluator to judge stairs and ramps by one market's data object, and converts what
 * comes back. Plain facts, such as the market's name or the Blondel band, are read straight from
 * the data, while judgements go to the evaluator with the data passed along. The rows of both
 * assessments run through checks_of, which maps Python verdicts to Verdict.
 */
#include "binding/suite/stair_norms.hpp"

#include <array>

#include "common/arithmetic.hpp"

namespace qorv::suite {
namespace {

/// By identity: the numbers 1 and 0 are no verdicts.
Verdict verdict_of(const py::object& status) {
    if (status.ptr() == Py_True) return Verdict::Compliant;
    if (status.ptr() == Py_False) return Verdict::Violation;
    if (status.is_none()) return Verdict::Information;
    // A number such as 1 gets this far, differs from the text and comes out as Unrecognised.
    return status.equal(py::str("uwaga")) ? Verdict::Warning : Verdict::Unrecognised;
}

Checks checks_of(const py::object& rows) {
    Checks checks;
    for (const py::handle row : rows) {
        const auto text = [&](py::ssize_t index) {
            const py::object member = runtime::item(row, index);
            return member.is_none() ? std::string() : runtime::to_text(member);
        };
        // A row is read by position: label, status, value, citation and an optional suggestion. A
        // row of four gives an empty suggestion, and None in a text place becomes an empty string.
        checks.push_back({.label = text(0),
                          .status = verdict_of(runtime::item(row, 1)),
                          .value = text(2),
                          .citation = text(3),
                          .suggestion = py::len(row) > 4 ? text(4) : std::string()});
    }
    return checks;
}

}  // namespace

std::string StairNorms::market() const { return runtime::to_text(data_.attr("RYNEK")); }

std::string StairNorms::default_category() const { return runtime::to_text(data_.attr("WT_DOMYSLNA")); }

std::vector<std::string> StairNorms::category_labels() const {
    return data_.attr("WT_LABELE").cast<std::vector<std::string>>();
}

std::pair<double, double> StairNorms::blondel_band() const {
    const py::object band = data_.attr("BLONDEL");
    return {runtime::real(band["min"]), runtime::real(band["max"])};
}

StairCategory StairNorms::_wt(std::string_view kat_key) const {
    const py::object row = data_.attr("wt")(kat_key);
    // The positions 1, 2 and 6 are fixed by the data's row layout. A reordered row would fill the
    // wrong fields without an error wherever the types still convert.
    return {.label = runtime::to_text(runtime::item(row, 1)),
            .max_riser = runtime::real(runtime::item(row, 2)),
            .min_railing = runtime::real(runtime::item(row, 6))};
}

std::string StairNorms::_label_na_klucz(std::string_view label) const {
    return runtime::to_text(data_.attr("label_na_klucz")(label));
}

StepProposal StairNorms::_auto_stopnie(double wys, double h_max, std::optional<double> s_pref) const {
    const py::object proposal =
        evaluator_.attr("auto_stopnie")(wys, h_max, data_.attr("BLONDEL"), data_.attr("PROGI"), s_pref);
    // All three are read as doubles, so a step count too large for an int still converts. A result
    // of any other length makes the cast throw.
    const auto [n, h, s] = proposal.cast<std::array<double, 3>>();
    return {n, h, s};
}

Checks StairNorms::_ocena_normy(std::string_view kat_key, const StairSizes& stair) const {
    // A tread that is NaN or infinite raises ValueError before the evaluator runs. Sizes left
    // empty arrive there as None.
    return checks_of(evaluator_.attr("ocena_normy")(data_, kat_key, stair.h, require_finite(stair.s),
                                                    stair.szer, stair.spocznik, stair.n_bieg,
                                                    stair.zewnetrzne, stair.balust_akt));
}

double StairNorms::_pochylnia_max_nach(double wys_cm, bool wewn) const {
    return runtime::real(evaluator_.attr("pochylnia_max_nach")(data_, wys_cm, wewn));
}

Checks StairNorms::_ocena_pochylni(double wys, double dlugosc, double szer, bool wewn) const {
    return checks_of(evaluator_.attr("ocena_pochylni")(data_, wys, dlugosc, szer, wewn));
}

std::string StairNorms::_fmt(double x) const {
    return runtime::to_text(evaluator_.attr("fmt")(require_finite(x)));
}

}  // namespace qorv::suite
