/*
 * Puts labels and measuring lines into model space, each kind on its own layer. The layer is seen
 * to first and the space is opened after it. A layer, a linetype or a single label that fails does
 * not stop the rest. Labels pass through takeoff::write_labels, which also closes the space and
 * links those that have a source.
 */
#include "takeoff/measure/drawing.hpp"

#include <array>

#include "binding/host/console.hpp"
#include "binding/host/layers.hpp"
#include "binding/host/linetypes.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "takeoff/linked_labels.hpp"

namespace qorv::measure {
namespace {

using host::print;
using suite::T;

constexpr const char* own_linetype = "QORV_DASHED";
// A positive length is a dash and a negative one a gap: 4 drawn, 2 left out, repeating every 6.
constexpr std::array own_pattern{4.0, -2.0};
// Searched in this order. The own name has to be in the list, so that a linetype added by an
// earlier call is found and not added a second time.
constexpr std::array preferred_linetypes{"DASHED", "HIDDEN", "DOT", "Dashed", own_linetype};

/// Without its layer an entity is still drawn, on the current one.
void ensure_unplotted_layer(const char* nazwa) {
    const auto database = host::Database::working();
    auto table = host::LayerTable::open(database, host::Mode::Read);
    // A layer that exists keeps the settings it has. Otherwise the table is closed before the
    // layer is made, so that this read access does not stand in the way of the writing.
    if (!table || table->has(nazwa)) return;
    table->close();

    const auto failure =
        runtime::attempt([&] { host::_zapewnij_warstwe(database, nazwa, {.plottable = false}); });
    if (failure) print(T("pomiar.msg_nie_utworzono_warstwy", nazwa, failure->message()));
}

std::optional<host::ObjectId> _oid_linetype_przerywany() {
    // Opened for writing from the start, because a search without a hit ends in adding to this
    // same table.
    auto table = host::LinetypeTable::open(host::Database::working(), host::Mode::Write);
    if (!table) return std::nullopt;
    for (const char* name : preferred_linetypes) {
        if (auto id = table->find(name)) return id;
    }
    return table->add(own_linetype, own_pattern);
}

}  // namespace

int _wstaw_etykiety(std::span<const Measurement> etykiety, LabelStyle style) {
    std::vector<takeoff::LinkedLabel> labels;
    for (const Measurement& measurement : etykiety) {
        // The orientation is stored with the link as well, since the rotation alone does not tell
        // it: 0 may mean a horizontal label or one along a level line.
        labels.push_back({.centre = measurement.at,
                          .text = measurement.text,
                          .height = style.height,
                          .rotation = label_rotation(measurement, style.horizontal),
                          .layer = LAYER_OPISY,
                          .source = measurement.source,
                          .parameters = {{"poziomo", style.horizontal}}});
    }

    ensure_unplotted_layer(LAYER_OPISY);
    auto space = host::_otworz_model_space();
    if (!space) {
        print(T("pomiar.blad_model_space"));
        return 0;
    }
    // The space is given away here and closed by write_labels, so nothing may use it after this
    // call.
    return takeoff::write_labels(std::move(*space), labels, link_kind, [](const runtime::Failure& failure) {
        print(T("pomiar.msg_pominieto_etykiete", failure.message()));
    });
}

void _rysuj_linie_pomiaru(Point3 a, Point3 b) {
    ensure_unplotted_layer(WARSTWA_LINIA);
    auto space = host::_otworz_model_space();
    if (!space) return;

    host::Entity line = host::new_line(a, b);
    runtime::ignore_errors([&] { line.set_layer(WARSTWA_LINIA); });
    // Guarded apart from the layer: when no dashed linetype can be had, the line is still
    // appended.
    runtime::ignore_errors([&] {
        if (const auto dashed = _oid_linetype_przerywany()) host::set_linetype(line, *dashed);
    });
    static_cast<void>(space->append(line));  // the result is the label, which does without its line
}

}  // namespace qorv::measure
