/*
 * Leads the user through a bulk rename of layers, from the questions to the report. The layer
 * names are read first, the answers turn them into a Plan, and the drawing is written only after
 * the preview has been confirmed. An empty optional from a question means that the user gave up,
 * which ends the command with a message.
 */
#include "layers/rename/command.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "binding/host/console.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"
#include "layers/rename/drawing.hpp"

namespace qorv::layer_rename {
namespace {

using host::print;
using suite::T;

constexpr int listed_renames = 20;
constexpr int listed_collisions = 10;
constexpr int listed_failures = 10;
constexpr std::array<std::string_view, 4> consents = {"TAK", "T", "YES", "Y"};

std::optional<std::string> ask_text(std::string_view key) {
    return host::get_string(T(key), host::Blanks::Allowed);
}

std::optional<Plan> ask_prefix(const Layers& layers) {
    const auto prefix = ask_text("znw.prompt_przedrostek");  // keeps its blanks, as in "A - "
    // A prefix of blanks alone counts as giving up.
    if (!prefix || trim(*prefix).empty()) return std::nullopt;
    // Leaving this prompt is no cancellation: the filter is then empty and matches any name.
    const std::string filter = ask_text("znw.prompt_filtr").value_or("");
    return _plan_prefiks(layers, *prefix, trim(filter));
}

std::optional<Plan> ask_replacement(const Layers& layers) {
    const auto search = ask_text("znw.prompt_szukaj");
    // Also keeps the rule of _plan that the searched text must not be empty, which is why the
    // trimmed text is tested.
    if (!search || trim(*search).empty()) return std::nullopt;
    const auto replacement = ask_text("znw.prompt_zamien");
    // Only a cancelled prompt stops here. An empty replacement is valid and deletes the searched
    // text: "A-okno" without "A-" becomes "okno".
    if (!replacement) return std::nullopt;
    return _plan(layers, trim(*search), trim(*replacement));
}

void print_preview(const Plan& plan) {
    print(T("znw.podglad_naglowek"));
    print(T("znw.podglad_do_przemianowania", plan.rename.size()));
    for (const auto& [from, to] : plan.rename | std::views::take(listed_renames))
        print(fmt::format("\n   {}  ->  {}", from, to));
    // The signed size matters: 5 renames give -15 and no line, where an unsigned difference would
    // wrap to a huge number. 23 renames give 3.
    if (const auto unlisted = std::ssize(plan.rename) - listed_renames; unlisted > 0)
        print(T("znw.podglad_dalszych", unlisted));

    if (!plan.kolizje.empty()) {
        print(T("znw.podglad_kolizje", plan.kolizje.size()));
        for (const auto& [from, to] : plan.kolizje | std::views::take(listed_collisions))
            print(T("znw.podglad_kolizja_wiersz", from, to, to));
        print(T("znw.podglad_scalanie_info"));
    }
    if (!plan.pominiete.empty()) print(T("znw.podglad_pominieto", plan.pominiete.size()));
}

// Anything but a listed word means no, including an empty or cancelled answer; " tak " passes, as
// blanks and case are ignored.
bool is_confirmed() {
    const std::string answer = host::get_string(T("znw.prompt_potwierdz")).value_or("");
    return std::ranges::find(consents, to_upper(trim(answer))) != consents.end();
}

// Collisions come from the plan, not the outcome, because they were never handed to carry_out.
void print_report(const Plan& plan, const Outcome& outcome) {
    print(T("znw.wynik_naglowek"));
    print(T("znw.wynik_przemianowano", outcome.zrobione));
    if (!outcome.bledy.empty()) print(T("znw.wynik_nie_udalo", outcome.bledy.size()));
    for (const std::string& entry : outcome.bledy | std::views::take(listed_failures))
        print("\n   - " + entry);
    if (!plan.kolizje.empty()) print(T("znw.wynik_kolizje", plan.kolizje.size()));
    print(T("znw.msg_gotowe"));
}

}  // namespace

void rename_warstw() {
    const auto mode = host::get_keyword(T("znw.prompt_tryb"), "Zamien Przedrostek");
    if (mode.cancelled()) return print(T("znw.msg_anulowano"));

    const auto db = host::Database::working();
    const auto layers = _nazwy_warstw(db);
    if (!layers || layers->empty()) return print(T("znw.msg_nie_odczytano_warstw"));

    // Any mode other than the prefix keyword leads to the replacement questions.
    const auto plan = mode.value == "Przedrostek" ? ask_prefix(*layers) : ask_replacement(*layers);
    if (!plan) return print(T("znw.msg_anulowano"));
    print_preview(*plan);
    // Comes after the preview, so that a plan with nothing but collisions or skipped layers still
    // shows them.
    if (plan->rename.empty()) return print(T("znw.msg_nic_do_zmiany"));
    if (!is_confirmed()) return print(T("znw.msg_anulowano_nic"));

    const auto outcome = carry_out(db, plan->rename);
    if (!outcome) return print(T("znw.msg_brak_zapisu"));
    print_report(*plan, *outcome);
}

}  // namespace qorv::layer_rename
