/*
 * Leads the user from the layers to a finished sun path diagram. The layers are prepared first,
 * then the options and the centre point are asked for, and only then is the diagram built and put
 * into model space. A cancelled step ends the command with a message and draws nothing.
 */
#include "analysis/sun_path/command.hpp"

#include "analysis/sun_path/diagram.hpp"
#include "analysis/sun_path/dialog.hpp"
#include "binding/host/console.hpp"
#include "binding/host/layers.hpp"
#include "binding/suite/texts.hpp"

namespace qorv::sun_path {
namespace {

using host::print;
using suite::T;

constexpr int legend_rows = 10;

Captions captions_of(const Options& options) {
    Captions captions{
        .description = T("slonce.opis_diagram", _fmt(options.szer), options.dzien, options.mies),
        .legend = {T("slonce.leg_naglowek")}};
    // The rows use the text keys ending in 1 to 10, after the heading, so a larger count needs
    // further keys in the texts.
    for (int row = 1; row <= legend_rows; ++row)
        captions.legend.push_back(T("slonce.leg_" + std::to_string(row)));
    return captions;
}

/// The number of entities that model space accepted.
int _emituj(const Ops& ops) {
    // Each failure passed to the callback is shown to the user by its message.
    return host::draw_in_model_space(
        ops, [](const runtime::Failure& failure) { print(T("slonce.msg_pominieto", failure.message())); });
}

}  // namespace

void _rysuj() {
    const auto database = host::Database::working();
    if (!host::_zapewnij_warstwe(database, WARSTWA, {KOLOR})) return print(T("slonce.blad_warstwa", WARSTWA));
    host::_zapewnij_warstwe(database, WARSTWA_REF, {KOLOR_REF});

    print(T("slonce.banner"));
    const auto options = _panel();
    if (!options) return print(T("slonce.msg_anulowano"));
    const auto centre = host::_pytaj_punkt(T("slonce.prompt_srodek"));
    if (!centre) return print(T("slonce.msg_anulowano"));

    const Sky sky{centre->plan(), options->R};
    const SolarDay day = options->day();
    // A day without a path only brings a notice; the diagram is still drawn.
    if (!sky._sciezka(day)) print(T("slonce.msg_noc_polarna"));

    const int drawn = _emituj(diagram(sky, day, captions_of(*options)));
    // Zero accepted entities is reported as an error, so the closing message appears only when
    // something was drawn.
    if (drawn == 0) return print(T("slonce.blad_model_space"));
    print(T("slonce.msg_gotowe", _fmt(options->szer), options->dzien, options->mies,
            degrees(day.highest_altitude()), drawn));
}

}  // namespace qorv::sun_path
