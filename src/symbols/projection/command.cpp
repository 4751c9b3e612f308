/*
 * Asks for the projection method, the height and a point, and inserts the matching symbol as a
 * block reference. All questions come before the first write, so cancelling at the method or the
 * point changes nothing in the drawing. The definition is found or built under the symbol's own
 * name, and its id then goes into the reference.
 */
#include "symbols/projection/command.hpp"

#include "binding/host/console.hpp"
#include "binding/host/user_plane.hpp"
#include "binding/host/variables.hpp"
#include "binding/suite/texts.hpp"
#include "common/number_text.hpp"
#include "symbols/projection/symbol.hpp"

namespace qorv::projection {
namespace {

using host::print;
using suite::T;

std::optional<Method> ask_method() {
    const auto reply = host::get_keyword(T("rzut.prompt_metoda"), "1 3");
    if (reply.cancelled()) return std::nullopt;
    // An empty reply counts as "1", the first-angle method.
    return reply.value.value_or("1") == "1" ? Method::FirstAngle : Method::ThirdAngle;
}

/// Anything but a positive number gives the drawing's text height, Escape too.
double ask_height() {
    const auto h = parse_positive(host::get_line(T("rzut.prompt_wysokosc")));
    return h ? *h : host::text_height();
}

std::optional<host::ObjectId> _buduj_blok(const host::Database& db, const Symbol& symbol) {
    auto blocks = db.block_table(host::Mode::Write);
    return blocks ? blocks->find_or_build(symbol.block_name(), symbol.draw()) : std::nullopt;
}

/// A layout that will not tell its current space counts as paper.
bool is_on_paper(const host::Database& db) {
    if (!db.shows_layout()) return false;
    const auto model = db.model_space(host::Mode::Read);
    // A layout can be showing while the user works in model space, so the ids are compared. If the
    // current id cannot be had, the optional is empty, differs from any id, and the answer is
    // paper.
    return !model || model->id() != runtime::or_nothing([&] { return db.current_space_id(); });
}

std::optional<host::BlockRecord> _open_biezaca_przestrzen(const host::Database& db, host::Mode mode) {
    // Here the fallback is the other way round: if the question itself fails, model space is used.
    return runtime::or_else([&] { return is_on_paper(db); }, false) ? db.paper_space(mode)
                                                                    : db.model_space(mode);
}

void _rysuj(Point at, const Symbol& symbol) {
    const auto db = host::Database::working();
    const auto definition = _buduj_blok(db, symbol);
    if (!definition) return print(T("rzut.msg_blad_blok"));

    const Ucs ucs = host::_ucs(db);
    auto space = _open_biezaca_przestrzen(db, host::Mode::Write);
    // A space that will not open and one that refuses the reference give the same message.
    if (!space || !space->append(host::new_reference(*definition, ucs, at))) {
        return print(T("rzut.msg_blad_przestrzen"));
    }
    print(T("rzut.msg_ok", symbol.keyword(), symbol.h, symbol.H()));
}

}  // namespace

void rzutowanie() {
    const auto kat = ask_method();
    if (!kat) return print(T("rzut.msg_anulowano"));
    const Symbol symbol{*kat, ask_height()};
    const auto at = host::get_point(T("rzut.prompt_wskaz_punkt")).value;
    if (!at) return print(T("rzut.msg_anulowano"));
    _rysuj(at->plan(), symbol);
}

}  // namespace qorv::projection
