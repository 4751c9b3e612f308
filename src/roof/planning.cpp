/*
 * Picks the planner for the kind of roof and turns a refusal into words for the user. The hip roof
 * gets its skeleton from the roof core and has it checked there before use. The gable and the tent
 * go straight to their planners, while the shed and the flat roof first ask for a point. Whatever
 * stops the work is printed before the empty result goes back, so the caller need not explain it
 * again.
 */
#include "roof/planning.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "binding/suite/roof_core.hpp"
#include "binding/suite/texts.hpp"

namespace qorv::roof {
namespace {

using suite::T;

// The first two texts also tell how many corners the outline has. The two for an irregular polygon
// share one sentence, with the detail set into it.
std::string reason(Refusal refusal, const Outline& outline) {
    switch (refusal) {
        case Refusal::TooFewCorners: return T("dach.reason_malo_wierzch", outline.size());
        case Refusal::NotRectangle: return T("dach.reason_nie_prostokat", outline.size());
        case Refusal::Degenerate: return T("dach.reason_zdegenerowany");
        case Refusal::UnequalSides: return T("dach.reason_nie_foremna", T("dach.reason_boki_nierowne"));
        case Refusal::UnequalRadii:
            return T("dach.reason_nie_foremna", T("dach.reason_wierzch_nierownoodlegle"));
        case Refusal::NoEave: return T("dach.reason_zdegen_okap");
        case Refusal::NoSpan: return T("dach.reason_zerowa_rozpietosc");
    }
    return {};
}

std::optional<Plan> plan_hip(const Outline& outline, const Debug& _dbg) {
    const auto res = suite::roof_core::straight_skeleton(outline.points);
    // The check runs before either result is judged, so that the debug line can show both even
    // when the skeleton is about to be rejected.
    const auto val = suite::roof_core::waliduj_szkielet(outline.points, res.ridges);
    _dbg("odcinkow szkieletu: {}, wklesłych wierzch.: {}, ok={}", res.ridges.size(), val.reflex,
         shown(val.ok));
    if (!res.converged) {
        _log(T("dach.msg_diag_nie_zbiegl"));
        return give_up(T("dach.msg_zglos_wsparcie"));
    }
    if (!val.ok) {
        _log(T("dach.msg_diag_poza_obrys", val.bad.size()));
        // The message above gives the full count, and the debug lines stop at four points: with 7
        // bad ones, 7 is printed and 4 are listed.
        for (const Point p : std::span(val.bad).first(std::min<std::size_t>(val.bad.size(), 4))) {
            _dbg("  poza obrysem: ({:.2f}, {:.2f})", p.x, p.y);
        }
        return give_up(T("dach.msg_zglos_wsparcie2"));
    }
    if (val.reflex > 0) _dbg("obrys wklesły ({} naroze) - szkielet przeszedl samokontrole.", val.reflex);
    // The core's own tolerance goes along with its ridges, for the search of the run.
    return hip_roof(outline, res.ridges, suite::roof_core::EPS());
}

/// The gable and the tent need a certain shape, where a hip roof would take any.
std::optional<Plan> or_suggest_hip(const Planned& planned, const Outline& outline,
                                   std::string_view needs_key) {
    // A Planned holds either a Plan or a Refusal, so once this test fails the `std::get` below
    // finds its Refusal.
    if (const auto* plan = std::get_if<Plan>(&planned)) return *plan;
    _log(T(needs_key, reason(std::get<Refusal>(planned), outline)));
    return give_up(T("dach.msg_uzyj_kopertowego"));
}

std::optional<Plan> plan_shed(const Outline& outline) {
    const auto low = host::get_point(T("dach.prompt_nizszy_okap")).value;
    if (!low) return give_up(T("dach.msg_anulowano_okap"));
    const Planned planned = _pulpit(outline, low->plan());
    if (const auto* plan = std::get_if<Plan>(&planned)) return *plan;
    return give_up(T("dach.msg_pulpitowy_blad", reason(std::get<Refusal>(planned), outline)));
}

std::optional<Plan> plan_flat(const Outline& outline) {
    const auto drain = host::get_point(T("dach.prompt_wpust")).value;
    if (!drain) return give_up(T("dach.msg_anulowano_wpust"));
    const Planned planned = _plaski(outline, drain->plan());
    if (const auto* plan = std::get_if<Plan>(&planned)) return *plan;
    // Too few corners is the one refusal that `_plaski` gives, so the text is fixed and `reason`
    // is not asked.
    return give_up(T("dach.msg_plaski_blad", T("dach.reason_malo_wierzch_plaski")));
}

}  // namespace

std::optional<Plan> plan_roof(Kind typ, const Outline& outline, const Debug& _dbg) {
    switch (typ) {
        case Kind::Gable: return or_suggest_hip(_gable(outline), outline, "dach.msg_dwuspadowy_wymaga");
        case Kind::Tent: return or_suggest_hip(_namiot(outline), outline, "dach.msg_namiotowy_wymaga");
        case Kind::Shed: return plan_shed(outline);
        case Kind::Flat: return plan_flat(outline);
        case Kind::Hip: break;
    }
    // The hip roof is planned after the switch, so that the function returns on every path.
    return plan_hip(outline, _dbg);
}

}  // namespace qorv::roof
