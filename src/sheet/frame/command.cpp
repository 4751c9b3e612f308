/*
 * Puts a sheet frame on the active layout: a block with the lines and, beside it, a text field
 * with the drawing's name. _generuj leads through the steps: check the space, choose the format,
 * get the block definition, ask for the point, insert. Each step that fails or is cancelled prints
 * its message and ends the command, except the path text, which comes after the frame is already
 * in place.
 */
#include "sheet/frame/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/texts.hpp"
#include "binding/host/transform.hpp"
#include "binding/host/variables.hpp"
#include "binding/suite/texts.hpp"
#include "common/arithmetic.hpp"
#include "sheet/frame/dialog.hpp"
#include "sheet/paper_space.hpp"

namespace qorv::sheet::frame {
namespace {

using host::print;
using suite::T;

/// A field, so that the text follows the drawing when it is saved under another name.
constexpr std::string_view POLE_KOD = R"(%<\AcVar Filename \f "%tc1">%)";
// In millimetres, like the rest of the frame's geometry.
constexpr double H_POLE = 2.5;

// The texts are looked up at once, except for switch_failed, which needs a reason known only after
// the attempt to switch.
SpaceQuestion space_question() {
    return {
        .command = W,
        .title = T("formatka.tytul_dialog"),
        .text = T("formatka.komunikat_zla_przestrzen"),
        .switch_caption = T("formatka.przelacz_arkusz"),
        .close_caption = T("wspolne.zamknij"),
        .no_document = T("formatka.brak_dokumentu", W),
        .switch_failed = [](const std::string& reason) { return T("formatka.blad_przelacz", W, reason); }};
}

// The key is part of the block's name, so each format has a definition of its own, and A4 and A4L
// do not share one.
std::optional<host::ObjectId> _zbuduj_definicje(const host::Database& db, const Format& format) {
    auto blocks = db.block_table(host::Mode::Write);
    if (!blocks) return std::nullopt;
    return blocks->find_or_build(
        fmt::format("QORV_FORMATKA_{}_w2", format.key), [&](host::BlockRecord& record) {
            // A false result from the builder tells find_or_build that the drawing did not
            // succeed. The thin lines are plain entities, while the frame is one closed polyline,
            // so that a single width applies to all four sides.
            if (!record.draw_all(_linie_ramki(format))) return false;
            host::Entity frame = host::_buduj(Polyline{.points = _ramka_narozniki(format), .closed = true});
            host::set_constant_width(frame, W_RAMKA);
            return record.append(frame).has_value();
        });
}

// The definition's origin is the frame's inner lower-right corner, so that corner lands on ins.
bool _wstaw_referencje(const host::Database& db, const host::ObjectId& definition, Point ins) {
    auto space = open_paper_space(db, T("formatka.blad_block_table"), T("formatka.blad_open_arkusz"));
    if (!space) return false;
    if (space->append(host::new_reference(definition, at_height(ins)))) return true;
    print(T("formatka.blad_wstaw_blok"));
    return false;
}

// The field is an entity of its own in paper space and not a part of the block. The block is
// shared by format and holds lines alone.
bool _wstaw_pole_sciezki(const host::Database& db, const Format& format, Point ins) {
    auto space =
        open_paper_space(db, T("formatka.blad_block_table_pole"), T("formatka.blad_open_arkusz_pole"));
    if (!space) return false;
    // For A4 this is 192.5 to the left of ins and 143.5 above it. The quarter turn makes the text
    // run up along the margin.
    const Point centre = ins + left_margin_centre(format);
    if (space->append(host::new_centred_mtext(centre, POLE_KOD, H_POLE, pi / 2.0))) return true;
    print(T("formatka.blad_wstaw_pole"));
    return false;
}

/// Empty when the host does not tell the file's name.
std::string _biezaca_sciezka() {
    // The folder is optional but the name is not: without DWGNAME the result is empty, and the
    // caller then leaves out the line about the current file.
    const auto folder = host::text_variable("DWGPREFIX");
    const auto name = host::text_variable("DWGNAME");
    return name ? folder.value_or("") + *name : std::string();
}

void explain_path_field() {
    print(T("formatka.wstawiono_pole"));
    if (const std::string sciezka = _biezaca_sciezka(); !sciezka.empty())
        print(T("formatka.biezacy_plik", sciezka));
    print(T("formatka.podpowiedz_pole_1"));
    print(T("formatka.podpowiedz_pole_2"));
}

}  // namespace

void _generuj() {
    const auto db = host::Database::working();
    // Asked before the dialog, so that nobody picks a format for a frame that cannot be placed in
    // this space.
    if (!db._w_arkuszu()) return offer_paper_space(space_question());

    const auto format = _panel();
    if (!format) return print(T("formatka.anulowano"));
    const auto definition = _zbuduj_definicje(db, *format);
    if (!definition) return print(T("formatka.blad_def_bloku"));
    const auto anchor = ask_anchor(T("formatka.prompt_punkt"));
    if (!anchor) return print(T("formatka.anulowano"));

    // The height of the picked point is dropped here, and the frame and its text are both placed
    // from this plan point.
    const Point ins = anchor->plan();
    const bool turned = format->is_landscape_a4();
    if (!_wstaw_referencje(db, *definition, ins)) return;
    print(T("formatka.wstawiono_ramke", format->key, ins.x, ins.y, turned ? T("formatka.ostrz_a4l") : ""));
    // A failure here has printed its own message. The frame stays, so the notes on paper size
    // below still apply.
    if (_wstaw_pole_sciezki(db, *format, ins)) explain_path_field();

    print(T("formatka.wazne_papier", turned ? T("formatka.a4_poziom") : std::string(format->key)));
    print(T("formatka.wazne_papier_2"));
    print(T("formatka.brak_tabliczki"));
}

}  // namespace qorv::sheet::frame
