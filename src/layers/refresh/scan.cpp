/*
 * Reads the active space once and sorts its linked entities by freshness, then acts on the ids it
 * has collected. read_space passes the entities it opens to examine, which fills the shared
 * Findings. skan_odswiez afterwards recomputes the stale ones and recolours both groups. Errors
 * are caught at each stage, so a scan that breaks off still handles what it found before.
 */
#include "layers/refresh/scan.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "binding/host/console.hpp"
#include "binding/host/database.hpp"
#include "binding/suite/reactive.hpp"

namespace qorv::refresh {
namespace {

constexpr int CZERWONY = 1;
constexpr int JAK_WARSTWA = host::colour_by_layer;

// Holds ids and not entities, since the entities are closed again before the second stage uses
// them.
struct Findings {
    Tally tally;
    std::vector<host::ObjectId> stale_oids;
    std::vector<host::ObjectId> fresh_oids;
    int unchecked = 0;
    std::string obstacle;  ///< why the space was not read to its end
};

/// Model space also serves a drawing whose current space cannot be told, as happens after reopening.
std::optional<host::BlockRecord> _open_active_space() {
    const auto database = host::Database::working();
    // A failure while asking counts as "not on a sheet", and a sheet that cannot be opened falls
    // back to model space as well.
    const bool on_sheet = runtime::or_else(
        [&] { return !database.current_space_id().is_null() && database._w_arkuszu(); }, false);
    auto sheet = on_sheet ? database.paper_space(host::Mode::Read) : std::nullopt;
    return sheet ? std::move(sheet) : database.model_space(host::Mode::Read);
}

void examine(const host::Entity& entity, Findings& findings) {
    const auto kind = suite::ma_nasza_xdata(entity);
    // Entities without the suite's data and these two kinds are left out of the tally altogether.
    if (!kind || kind == "TABTITLE" || kind == "ZLICZ") return;

    const suite::Freshness state = suite::stan_z_otwartej(entity);
    if (state == suite::Freshness::Legacy) {
        ++findings.tally.legacy;
        return;
    }
    const bool stale = state == suite::Freshness::Stale;
    ++(stale ? findings.tally.stale : findings.tally.fresh);
    // The entity is already counted here. An error that escaped would count it a second time, as
    // unchecked.
    runtime::ignore_errors(
        [&] { (stale ? findings.stale_oids : findings.fresh_oids).push_back(entity.id()); });
}

void read_space(Findings& findings) {
    const auto space = _open_active_space();
    auto walk = space ? space->walk() : std::nullopt;
    if (!walk) {
        findings.obstacle =
            space ? "Brak iteratora przestrzeni." : "Nie udalo sie otworzyc biezacej przestrzeni.";
        return;
    }
    // The step itself lies outside the attempt: if it raises, the walk ends and skan_odswiez turns
    // the error into the obstacle.
    for (; !walk->done(); walk->step()) {
        // One damaged entity must not hide the stale results behind it.
        const auto failure = runtime::attempt([&] {
            if (const auto entity = walk->open(host::Mode::Read)) examine(*entity, findings);
        });
        if (failure) ++findings.unchecked;
    }
}

void report_gaps(const Findings& findings) {
    if (findings.unchecked > 0)
        host::print(fmt::format("\n[Odswiez] Nie udalo sie sprawdzic {} obiektow.", findings.unchecked));
    if (!findings.obstacle.empty()) host::print("\n[Odswiez] " + findings.obstacle);
}

void _ustaw_kolor(const host::ObjectId& oid, int idx) {
    runtime::ignore_errors([&] {
        if (auto entity = host::open_object(oid, host::Mode::Write)) entity->set_colour(idx);
    });
}

}  // namespace

Tally skan_odswiez(bool verbose) {
    Findings findings;
    // Replaces the obstacle but keeps the tally and ids gathered so far, which the loops below
    // still process.
    if (const auto failure = runtime::attempt([&] { read_space(findings); }))
        findings.obstacle = "Sprawdzanie przerwane: " + failure->message();
    if (verbose) runtime::ignore_errors([&] { report_gaps(findings); });

    // Only now, with everything closed: a recompute opens the result and its sources itself.
    for (const host::ObjectId& id : findings.stale_oids) {
        // A recompute that raises counts as one that did not succeed, so the result turns red and
        // the loop goes on to the next.
        const bool healed = runtime::or_else([&] { return suite::recompute_i_rebaseline(id); }, false);
        if (healed) ++findings.tally.healed;
        _ustaw_kolor(id, healed ? JAK_WARSTWA : CZERWONY);
    }
    // An undo may have made a red result true again.
    for (const host::ObjectId& id : findings.fresh_oids) _ustaw_kolor(id, JAK_WARSTWA);
    return findings.tally;
}

}  // namespace qorv::refresh
