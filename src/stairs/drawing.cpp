/*
 * Carries a finished figure into the host's drawing. The operations become entities of a freshly
 * named block, and the number accepted tells the caller whether a stair arrived. The compliance
 * table is placed separately, offset from the same picked point, and its failure does not touch
 * the block. Both report trouble on the console instead of raising an error of their own.
 */
#include "stairs/drawing.hpp"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "binding/host/console.hpp"
#include "binding/host/database.hpp"
#include "binding/host/layers.hpp"
#include "binding/host/texts.hpp"
#include "binding/suite/tables.hpp"
#include "stairs/compliance.hpp"

namespace qorv::stairs {
namespace {

std::optional<suite::Rgb> colour_of(Marker marker) {
    if (marker == Marker::Red) return suite::Rgb{200, 0, 0};
    if (marker == Marker::Amber) return suite::Rgb{230, 150, 0};
    return std::nullopt;
}

/// An entity that the host will not turn or colour is still worth drawing.
host::Entity _buduj(const Op& op) {
    const Text* const text = op.as<Text>();
    host::Entity entity = text ? host::new_turned_or_level_text(*text) : host::_buduj(op.shape);
    runtime::ignore_errors([&] { entity.set_colour(_kolor_op(op)); });
    return entity;
}

// Counts up from 1 until a name is free: with `baza_1` and `baza_3` taken the result is `baza_2`,
// so gaps are filled again.
std::string _wolna_nazwa(const host::BlockTable& bt, std::string_view baza) {
    for (int i = 1;; ++i) {
        std::string name = fmt::format("{}_{}", baza, i);
        if (!bt.has(name)) return name;
    }
}

int insert_block(std::string_view baza_nazwy, const Ops& ops, Point insert_pt) {
    int count = 0;
    const auto define = [&](host::BlockTable& bt) {
        const auto fill = [&](host::BlockRecord& record) {
            // Only entities that the record accepts are counted: 20 operations with 2 refused give
            // 18. When none is accepted, `fill` reports false.
            for (const Op& op : ops) count += record.append(_buduj(op)) ? 1 : 0;
            return count > 0;
        };
        // The name is looked for in the very table that receives the block, just before it is
        // built.
        return bt.build(_wolna_nazwa(bt, baza_nazwy), fill, host::Interrupted::Kept);
    };
    // A block that was filled but not placed still gives 0, whatever `count` has reached by then.
    return host::place_block("\n[BLAD] brak block table", define, at_height(insert_pt)) ? count : 0;
}

}  // namespace

void _rysuj_tabela_zgodnosci(const Checks& checks, std::string_view tytul, std::string_view podtytul,
                             const Figure& figure, Point insert_pt) {
    const ComplianceTable table = _kolumny_zgodnosci(checks, tytul, podtytul);
    std::vector<std::optional<suite::Rgb>> kolory;
    // Markers without a colour are pushed too, so that each colour keeps the position of its
    // marker.
    for (const Marker marker : table.markers) kolory.push_back(colour_of(marker));

    if (!suite::rysuj_tabele(insert_pt + figure.table_corner, table.title, table.columns,
                             figure.table_text_height,
                             {std::nullopt, table.result_limit(), std::nullopt, std::nullopt}, kolory)) {
        host::print("\n[UWAGA] nie udalo sie narysowac tabeli zgodnosci.");
    }
}

int _wstaw_blok(std::string_view baza_nazwy, const Figure& figure, Point insert_pt) {
    const int count = insert_block(baza_nazwy, figure.ops, insert_pt);
    if (count == 0) host::print("\n[BLAD] nie udalo sie wstawic bloku.");
    return count;
}

void _zapewnij_warstwy_schody(const host::Database& db) {
    for (const Element& each : WARSTWY_SCHODY)
        host::_zapewnij_warstwe(db, each.layer, {.colour = each.colour});
}

}  // namespace qorv::stairs
