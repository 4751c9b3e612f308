/*
 * Puts the entries into model space, rings as polylines and boundary points as points, and tallies
 * what the host accepted and refused. The layers are created before any entity, because each
 * entity is assigned to its layer by name.
 */
#include "geodata/gml_import/drawing.hpp"

#include <set>

#include "binding/host/entity.hpp"
#include "binding/host/layers.hpp"

namespace qorv::gml_import {
namespace {

constexpr std::pair<std::string_view, int> KOLOR[] = {
    {"EGIB_DZIALKI", 3}, {"EGIB_BUDYNKI", 1}, {"EGIB_UZYTKI", 2}, {"EGIB_KLASY", 4}, {"EGIB_PUNKTY", 5},
};
constexpr int colour_of_other_layers = 7;

int _kolor(std::string_view warstwa) {
    for (const auto& [name, aci] : KOLOR) {
        if (name == warstwa) return aci;
    }
    return colour_of_other_layers;
}

/// A table that cannot be opened makes no layer, and the entities then go to the current one.
void _utworz_warstwy(const host::Database& db, std::span<const Entry> obiekty) {
    // The set drops repeated names, so each layer is looked up once. Its views point into the
    // entries, which must outlive it.
    std::set<std::string_view> nazwy;
    for (const Entry& entry : obiekty) nazwy.insert(entry.warstwa);
    auto table = host::LayerTable::open(db, host::Mode::Write);
    if (!table) return;
    for (const std::string_view nazwa : nazwy) {
        // Only missing layers are added; one that exists keeps the colour it has in the drawing.
        if (!table->has(nazwa)) (void)table->add(nazwa, {.colour = _kolor(nazwa)}, host::Styling::BestEffort);
    }
}

/// An entity that cannot be put on its layer is still drawn, on the current one.
bool append_on_layer(host::BlockRecord& ms, host::Entity entity, std::string_view warstwa) {
    // A failure here is dropped on purpose, so the append alone decides whether the entity counts
    // as drawn.
    runtime::ignore_errors([&] { entity.set_layer(warstwa); });
    return ms.append(entity).has_value();
}

// Takes the points by value, since it moves them in place and the caller's rings must stay as they
// were.
bool _poli(host::BlockRecord& ms, Points pts, Point base, std::string_view warstwa) {
    for (Point& p : pts) p = p - base;
    return append_on_layer(ms, host::_buduj(Polyline{std::move(pts), true}), warstwa);
}

// Expects a point already moved by the base, unlike `_poli`, which moves its own.
bool _punkt(host::BlockRecord& ms, Point xy, std::string_view warstwa) {
    return append_on_layer(ms, host::new_point(xy), warstwa);
}

}  // namespace

Tally draw(std::span<const Entry> obiekty, Point base) {
    _utworz_warstwy(host::Database::working(), obiekty);
    // May come back empty. Every ring and point below then counts as refused, without `ms` being
    // dereferenced.
    auto ms = host::_otworz_model_space();
    Tally tally;
    const auto count = [&](int& drawn, bool accepted) { accepted ? ++drawn : ++tally.refused; };
    for (const auto& [warstwa, rings, punkt] : obiekty) {
        for (const Points& ring : rings) {
            // A ring of fewer than three points is passed over and counted neither as drawn nor as
            // refused.
            if (ring.size() >= 3) count(tally.n_poly, ms && _poli(*ms, ring, base, warstwa));
        }
        if (punkt) count(tally.n_pkt, ms && _punkt(*ms, *punkt - base, warstwa));
    }
    return tally;
}

}  // namespace qorv::gml_import
