/*
 * Puts a finished list of shapes into the drawing as one block. The layer is prepared first, since
 * both the elements and the reference name it; then a definition is built under a free name, and a
 * reference to it is added to paper or model space. A step that fails gives an empty optional,
 * which ends the work and reaches the caller.
 */
#include "symbols/scale_bar/block.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/layers.hpp"
#include "common/errors.hpp"

namespace qorv::scale_bar {
namespace {

constexpr std::string_view WARSTWA = "PODZIALKA";
constexpr int KOLOR = 7;
constexpr std::string_view base_name = "QORV_PODZIALKA";

std::string _wolna_nazwa_bloku(const host::BlockTable& blocks) {
    std::string nazwa(base_name);
    // Tries the bare name, then _1, _2 and so on, and takes the first that is free.
    for (int i = 1; blocks.has(nazwa); ++i) nazwa = fmt::format("{}_{}", base_name, i);
    return nazwa;
}

/// An element that fails is reported and left out; false when none is left.
bool draw_elements(host::BlockRecord& record, const Ops& ops) {
    bool any = false;
    for (const Op& op : ops) {
        const auto failure = runtime::attempt([&] {
            // A refusal is turned into an exception so that it is reported in the same way as an
            // error thrown by the call. The guard around each element lets the rest of the bar go
            // on.
            if (!record.draw({op.shape, {.layer = std::string(WARSTWA)}}))
                throw RuntimeError("blok go nie przyjal");
            any = true;
        });
        if (failure) host::print(fmt::format("\n  (pominieto element bloku: {})", failure->message()));
    }
    return any;
}

std::optional<host::ObjectId> _zbuduj_blok(const host::Database& db, const Ops& ops) {
    auto blocks = db.block_table(host::Mode::Write);
    if (!blocks) {
        host::print("\n[BLAD] brak block table.");
        return std::nullopt;
    }
    auto definition = blocks->build(_wolna_nazwa_bloku(*blocks),
                                    [&](host::BlockRecord& record) { return draw_elements(record, ops); });
    if (!definition) host::print("\n[BLAD] nie moge utworzyc definicji bloku.");
    return definition;
}

Space _docelowa_przestrzen(const host::Database& db) {
    // If the question fails, the bar goes to model space.
    return runtime::or_else([&] { return db._w_arkuszu(); }, false) ? Space::Paper : Space::Model;
}

std::optional<Space> _wstaw_referencje(const host::Database& db, const host::ObjectId& definition, Point at) {
    const Space wanted = _docelowa_przestrzen(db);
    const auto blocks = db.block_table(host::Mode::Read);
    if (!blocks) return std::nullopt;
    auto space = wanted == Space::Paper ? blocks->paper_space(host::Mode::Write) : std::nullopt;
    // This must be settled before the fallback below fills `space`; afterwards a bar that landed
    // in model space would be reported as being on paper.
    const Space used = space ? Space::Paper : Space::Model;
    if (!space) space = blocks->model_space(host::Mode::Write);
    if (!space) {
        host::print("\n[BLAD] nie moge otworzyc przestrzeni docelowej.");
        return std::nullopt;
    }

    host::Entity reference = host::new_reference(definition, at_height(at));
    reference.set_layer(WARSTWA);
    // The caller learns of a refused reference only through the empty result; nothing is printed
    // here.
    if (!space->append(reference)) return std::nullopt;
    return used;
}

}  // namespace

std::optional<Space> _emituj_blok(const Ops& ops, Point at) {
    const auto db = host::Database::working();
    host::_zapewnij_warstwe(db, WARSTWA, {.colour = KOLOR});
    const auto definition = _zbuduj_blok(db, ops);
    if (!definition) return std::nullopt;
    return _wstaw_referencje(db, *definition, at);
}

}  // namespace qorv::scale_bar
