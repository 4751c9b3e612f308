// A logo from entities of the drawing, which are scaled and moved where they lie.
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "binding/host/console.hpp"
#include "binding/host/references.hpp"
#include "binding/host/selection.hpp"
#include "binding/host/transform.hpp"
#include "binding/runtime/guard.hpp"
#include "sheet/title_block/block.hpp"
#include "sheet/title_block/command.hpp"
#include "sheet/title_block/logo_fit.hpp"

namespace qorv::sheet::title_block {
namespace {

using host::print;

/// Nothing for any other entity, and for one that cannot be read.
std::optional<host::PlacedBlock> block_reference(const host::ObjectId& id) {
    return runtime::or_nothing([&]() -> std::optional<host::PlacedBlock> {
        const auto entity = host::open_object(id, host::Mode::Read);
        if (!entity || entity->class_name() != "QxDbBlockReference") return std::nullopt;
        return host::as_placed_block(*entity);
    });
}

// The flag lets explain_empty tell a selection of nothing from one in which only title blocks were
// caught.
struct Selection {
    std::vector<host::ObjectId> oids;
    bool skipped_title_block = false;
};

/// A window drawn around the logo easily catches the title block too.
Selection select_logo() {
    print("\nWskaz elementy logo (Enter konczy):");
    Selection selection;
    for (const auto& name : host::select_entities()) {
        const auto id = name ? name->id() : std::nullopt;
        if (!id) continue;
        // Only a block of this name is left out. Other block references count as logo, since an
        // office's logo is often a block itself. A title block let through would be shrunk into
        // its own cell along with the logo.
        if (const auto block = block_reference(*id); block && block->name == W)
            selection.skipped_title_block = true;
        else
            selection.oids.push_back(*id);
    }
    return selection;
}

void explain_empty(const Selection& selection) {
    if (!selection.skipped_title_block) return print("\nNic nie wskazano. Anulowano.");
    print("\nWskazano samą tabliczkę zamiast logo — pominięto (tabliczka NIE jest logo).");
    print("\nWskaz WŁASNE logo: narysowane elementy albo wstawiony blok graficzny — nie tabliczkę.");
}

/// Of those entities that can be measured.
std::optional<Box> joint_extents(const std::vector<host::ObjectId>& oids) {
    Points corners;
    for (const host::ObjectId& id : oids) {
        // The guard stands inside the loop, so an entity that fails to open or to be measured is
        // passed over and the others still count. It stays in the list, and transform_all tries it
        // too.
        runtime::ignore_errors([&] {
            const auto entity = host::open_entity(id, host::Mode::Read);
            const auto box = entity ? entity->extents() : std::nullopt;
            if (box) corners.insert(corners.end(), {box->min, box->max});
        });
    }
    return bounds(corners);
}

/// Scales about `from` and moves that point onto `to`; gives the number of entities that allowed it.
std::ptrdiff_t transform_all(const std::vector<host::ObjectId>& oids, double scale, Point from, Point to) {
    // Each entity is tried whatever happened to the one before. On a locked layer, for instance,
    // one may refuse while the rest are placed.
    return std::ranges::count_if(oids, [&](const host::ObjectId& id) {
        const auto transform = [&] {
            auto entity = host::open_object(id, host::Mode::Write);
            // The order matters: after scaling about `from` that point has not moved, so the plain
            // difference `to - from` brings it onto the target. An entity counts only when it was
            // opened, scaled and moved.
            return entity && host::scale_about(*entity, from, scale) && host::move_by(*entity, to - from);
        };
        return runtime::or_else(transform, false);
    });
}

}  // namespace

// Asks for the title block, then for the logo, and measures before it changes anything: each
// return ahead of transform_all leaves the drawing as it was. The cell is worked out from the
// block's insertion point, which is the anchor of the layout.
void _wstaw_logo() {
    const auto db = host::Database::working();
    const auto picked = host::pick_entity("\nWskaz tabliczke (blok QORV_TABELKA): ");
    if (!picked) return print("\nAnulowano.");
    const auto id = picked->id();
    if (!id) return print("\n[BLAD] nie moge zidentyfikowac wskazanej encji.");
    const auto block = block_reference(*id);
    if (!block) return print("\n[BLAD] wskazana encja to nie tabliczka (blok). Wskaz sam blok tabliczki.");

    const Selection logo = select_logo();
    if (logo.oids.empty()) return explain_empty(logo);
    const auto box = joint_extents(logo.oids);
    if (!box) return print("\n[BLAD] nie moge zmierzyc logo (brak geometrii).");
    // One factor serves both directions, so proportions are kept. A logo of 100 x 50 gets the
    // smaller of 35.7 / 100 and 8.5 / 50, which is 0.17, and becomes 17 x 8.5.
    const auto skala = fitting_scale(*box);
    if (!skala) return print("\n[BLAD] logo ma zerowy rozmiar.");

    // With the block inserted at 0,0 the cell's lower-left corner is at -178.5,52 and its centre
    // at -157.5,57.
    const Cell cell = _kratka_logo_swiat(block->at.plan());
    // All entities share the centre of the joint box as their base point, which keeps their
    // arrangement; each one's own centre would pile them up in the middle of the cell.
    const auto przen = transform_all(logo.oids, *skala, box->centre(), cell.centre());
    // Returning here keeps the placeholder in the definition when no logo has taken its place.
    if (przen == 0) return print("\n[BLAD] nie moge przeskalowac logo (elementy tylko do odczytu).");

    const bool usun = _usun_placeholder_logo(db);
    print(
        fmt::format("\n[QORV_TABELKA_LOGO] Wstawiono logo: {} elementow przeskalowanych do kratki (x{:.3f}).",
                    przen, *skala));
    if (usun) print("\n  Placeholder '[ logo ]' usuniety z tabliczki. Jesli widoczny — wpisz REGEN.");
}

}  // namespace qorv::sheet::title_block
