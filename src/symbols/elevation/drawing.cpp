/*
 * Finds the elevation markers of a drawing and inserts references to their blocks. Both
 * enumerations feed one classifier, which knows a marker by its block name alone. All insertions
 * meet in one helper that takes a callback for the definition: the base reuses or builds a shared
 * one, a level builds its own, and a restored marker has to find its old one.
 */
#include "symbols/elevation/drawing.hpp"

#include "binding/host/database.hpp"
#include "binding/host/variables.hpp"

namespace qorv::elevation {
namespace {

Markers markers_among(const std::vector<host::PlacedBlock>& blocks) {
    Markers markers;
    for (const host::PlacedBlock& block : blocks) {
        // Markers with typed values match neither branch, so a recompute neither deletes nor
        // replaces them.
        if (block.name == BASE_NAME) {
            markers.baze.push_back(block);
        } else if (const auto marking = _parsuj_nazwe(block.name); marking && !marking->by_hand) {
            markers.poziomy.push_back({block, *marking});
        }
    }
    return markers;
}

/// Inserts a reference to the definition that `define` finds or makes, on `layer` if one is given.
bool _wstaw_blok(const host::DefineBlock& define, Point3 at, double rot, std::string_view layer) {
    return host::place_block("\n[BLAD] brak block table", define, at, rot, layer);
}

}  // namespace

Markers _enum_markery(const host::Database& db) { return markers_among(host::placed_blocks(db)); }

Markers _enum_markery_com(const host::ComDocument& doc) { return markers_among(host::placed_blocks(doc)); }

Marking with_height(Marking marking) {
    if (marking.h <= 0.0) marking.h = host::text_height();
    return marking;
}

bool insert_base(const Marking& marking, Point at) {
    const auto define = [&](host::BlockTable& blocks) {
        // One definition serves every base, so the marking's style and height count only when it
        // is first built.
        return blocks.find_or_build(BASE_NAME, figure(marking, 0.0));
    };
    return _wstaw_blok(define, at_height(at), 0.0, {});
}

bool insert_level(NameMaker& names, const Marking& marking, const Ops& ops, Point at, double rot,
                  std::string_view layer) {
    const auto define = [&](host::BlockTable& blocks) {
        // The clock part repeats after 1,000,000 seconds and the counter restarts with a new
        // maker, so a saved drawing may already hold the name; each retry raises the counter.
        std::string nazwa = names._unikalna_nazwa(marking);
        while (blocks.has(nazwa)) nazwa = names._unikalna_nazwa(marking);
        return blocks.build(nazwa, [&](host::BlockRecord& record) { return record.draw_all(ops); });
    };
    return _wstaw_blok(define, at_height(at), rot, layer);
}

bool put_back(const host::PlacedBlock& block) {
    // Only looks up: a missing definition yields no id and is not built again.
    const auto find = [&](host::BlockTable& blocks) {
        const auto definition = blocks.open(block.name, host::Mode::Read);
        return definition ? std::optional(definition->id()) : std::nullopt;
    };
    return _wstaw_blok(find, block.at, block.rotation, block.layer);
}

}  // namespace qorv::elevation
