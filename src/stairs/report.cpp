/*
 * Prints the rows of a check, then a closing line that depends on the number of violations. Both
 * reports share `print_rows`, which aligns the labels and hands a suggestion to a callback, so
 * that each can word its advice in its own way. One looks its phrases up by market, the other has
 * them fixed.
 */
#include "stairs/report.hpp"

#include <fmt/format.h>

#include <functional>

#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "stairs/compliance.hpp"

namespace qorv::stairs {
namespace {

// Any status but these two is shown as information. The marks are equally wide, which keeps the
// labels in line.
const char* mark_of(Verdict status) {
    return status == Verdict::Compliant ? "[OK ]" : status == Verdict::Violation ? "[!! ]" : "[ i ]";
}

void print_rows(const Checks& checks, std::size_t label_width,
                const std::function<std::string(const std::string& suggestion)>& advice) {
    for (const CheckRow& check : checks) {
        host::print(fmt::format("\n  {} {} {}  ({})", mark_of(check.status),
                                align_left(check.label, label_width), check.value, check.citation));
        if (check.advises()) host::print("\n         " + advice(check.suggestion));
    }
}

}  // namespace

void _raport_normy(const suite::StairNorms& norms, std::string_view kat_key, const Checks& checks) {
    const std::string market = norms.market();
    // Binds the market, so that the phrases of one report all come from the same one.
    const auto T = [&](std::string_view key, const auto&... values) {
        return suite::market_text(market, key, values...);
    };
    host::print(fmt::format("\n--- {} ---", T("schody.raport_naglowek", norms._wt(kat_key).label)));
    print_rows(checks, 16,
               [&](const std::string& suggestion) { return T("schody.raport_popraw", suggestion); });

    const int violations = count_violations(checks);
    host::print("\n  " +
                (violations == 0 ? T("schody.raport_zgodny") : T("schody.raport_uwaga", violations)));
    if (market != "PL") host::print("\n  [i] " + T("schody.disclaimer"));
}

void report_ramp(const Checks& checks) {
    host::print("\n--- ZGODNOSC z WT — pochylnia (niepelnosprawni) ---");
    // The wording is fixed here, so this report needs no `norms` to find a market.
    print_rows(checks, 15, [](const std::string& suggestion) { return "-> popraw: " + suggestion; });

    const int violations = count_violations(checks);
    host::print(violations == 0 ? "\n  => Zgodne z norma."
                                : fmt::format("\n  => UWAGA: {} parametr(ow) poza norma.", violations));
}

}  // namespace qorv::stairs
