/*
 * Runs the two slope commands, from prompts to drawn lines. `skarpa` takes the upper edge, the
 * lower edge and the spacing in that order, samples both curves into points, passes them to the
 * tick source and draws what comes back. `skarpa_test` feeds fixed edges through the same source
 * and the same drawing step, so both commands draw on one layer in model space.
 */
#include "terrain/slope_hatching/command.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/host/layers.hpp"
#include "binding/host/selection.hpp"
#include "binding/suite/texts.hpp"
#include "common/errors.hpp"
#include "common/number_text.hpp"
#include "terrain/slope_hatching/edges.hpp"

namespace qorv::slope_hatching {
namespace {

using host::print;
using suite::T;

constexpr double default_spacing = 2.0;

/// The number of lines that model space accepted. With none to draw, the layer is not created.
int _rysuj_kreski(const std::vector<Line>& kreski) {
    if (kreski.empty()) return 0;
    // The layer has to exist before the lines, since each of them names it in its pen.
    if (!host::_zapewnij_warstwe(host::Database::working(), WARSTWA, {.colour = ACI})) {
        throw RuntimeError(fmt::format("nie mozna utworzyc warstwy {}", WARSTWA));
    }
    Ops ops;
    for (const Line& line : kreski) ops.emplace_back(line, Pen{std::string(WARSTWA)});
    auto space = host::_otworz_model_space();
    // Model space that cannot be opened counts as nothing drawn; `skarpa` reports that 0, while
    // `skarpa_test` turns it into an error.
    return space ? space->draw_each(ops) : 0;
}

/// Nothing when no curve was picked.
std::optional<Points> _wskaz_krzywa(std::string_view prompt, const std::optional<host::ComDocument>& doc) {
    const auto en = host::pick_entity(prompt);
    if (!en) return std::nullopt;
    return _sample_curve(*en, doc);
}

/// Anything but a number above zero gives the default, and so does Escape.
double ask_spacing() {
    return parse_positive(host::get_line(T("skarpa.prompt_rozstaw"))).value_or(default_spacing);
}

}  // namespace

void skarpa(const TickSource& generuj_kreski) {
    // Fetched once for both curves. It may be empty, which only removes the second way of reading
    // them.
    const auto doc = host::_com_doc();
    const auto gora = _wskaz_krzywa(T("skarpa.prompt_gorny"), doc);
    if (!gora) return print(T("skarpa.msg_anulowano"));
    const auto dol = _wskaz_krzywa(T("skarpa.prompt_dolny"), doc);
    if (!dol) return print(T("skarpa.msg_anulowano"));
    // Both curves were picked, so this is not a cancellation: fewer than two points make no
    // segment to hatch from or towards. The message shows both counts to tell which curve failed.
    if (gora->size() < 2 || dol->size() < 2) {
        return print(T("skarpa.msg_nie_odczytano", gora->size(), dol->size()));
    }

    const double odstep = ask_spacing();
    const int drawn = _rysuj_kreski(generuj_kreski(*gora, *dol, odstep));
    print(T("skarpa.msg_narysowano", drawn, WARSTWA, odstep));
}

void skarpa_test(const TickSource& generuj_kreski) {
    const Points gora{{0, 10.0}, {5, 10.6}, {10, 10.9}, {15, 10.6}, {20, 10.0}, {25, 9.2}, {30, 8.5}};
    const Points dol{{0, 3.0}, {15, 3.2}, {30, 3.0}};
    std::vector<Line> edges;
    for (const Points& edge : {gora, dol}) {
        // Each edge of n points gives n - 1 lines, here 6 + 2 = 8.
        for (std::size_t i = 1; i < edge.size(); ++i) edges.push_back({edge[i - 1], edge[i]});
    }

    int drawn = _rysuj_kreski(edges);
    // The list of edges is not empty, so a zero here means that model space took no line.
    if (drawn == 0) throw RuntimeError("nie mozna rysowac w przestrzeni modelu");
    drawn += _rysuj_kreski(generuj_kreski(gora, dol, default_spacing));
    print(fmt::format("\n[SKARPA TEST] Narysowano {} elem. Zrob ZOOM E.", drawn));
    print("\n  Patrz: kreski od gornego zarysu w dol, DLUGA i KROTKA naprzemiennie, co ~2 jedn.");
}

}  // namespace qorv::slope_hatching
