/*
 * Holds two north arrow flows: one places a chosen arrow as a block, the other draws a gallery
 * straight into model space. Both ask for everything first and draw only then, so cancelling a
 * prompt adds nothing to the drawing. Success is announced only after the insertion or the count
 * of drawn entities has been checked.
 */
#include "symbols/north_arrow/command.hpp"

#include "binding/host/console.hpp"
#include "binding/host/database.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"
#include "symbols/north_arrow/dialog.hpp"

namespace qorv::north_arrow {
namespace {

using host::print;
using suite::T;

bool _wstaw_blok(std::string_view nazwa, const Ops& ops, Point at) {
    // The name is the key: if the drawing already holds a block of that name, its definition is
    // referenced and ops goes unused.
    const auto define = [&](host::BlockTable& blocks) { return blocks.find_or_build(nazwa, ops); };
    return host::place_block(T("pn.blad_block_table"), define, at_height(at));
}

/// The number of entities that model space accepted.
int _emituj(const Ops& ops) {
    // A refused shape is reported through the callback and left out of the count.
    return host::draw_in_model_space(
        ops, [](const runtime::Failure& failure) { print(T("pn.msg_pominieto", failure.message())); });
}

}  // namespace

void _generuj() {
    const auto arrow = _panel_wybor();
    if (!arrow) return print(T("pn.msg_anulowano"));
    const auto at = host::_pytaj_punkt(T("pn.prompt_punkt_wstawienia"));
    if (!at) return print(T("pn.msg_anulowano"));

    const std::string nazwa = arrow->block_name();
    if (!_wstaw_blok(nazwa, arrow->draw(), at->plan())) return print(T("pn.blad_wstaw_blok"));
    print(T("pn.msg_gotowe", arrow->style.key, nazwa, _fmt(arrow->H)));
    print(T("pn.msg_gotowe_wskazuje"));
}

void _galeria() {
    const auto at = host::_pytaj_punkt(T("pn.prompt_punkt_galeria"));
    if (!at) return print(T("pn.msg_anulowano"));
    const auto H = host::ask_positive(T("pn.prompt_wysokosc_galeria"), DEF_ROZMIAR);
    if (!H) return;

    const int drawn = _emituj(gallery(at->plan(), *H));
    // Some shapes may have been skipped with a message; only when none was accepted does the
    // gallery count as failed.
    if (drawn == 0) return print(T("pn.blad_model_space"));
    print(T("pn.msg_galeria_gotowe", _fmt(*H), drawn));
    print(T("pn.msg_galeria_zoom"));
}

}  // namespace qorv::north_arrow
