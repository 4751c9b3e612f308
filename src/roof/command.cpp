#include "roof/command.hpp"

#include <algorithm>
#include <string>

#include "binding/host/selection.hpp"
#include "binding/host/variables.hpp"
#include "binding/suite/roof_core.hpp"
#include "binding/suite/texts.hpp"
#include "roof/drawing.hpp"
#include "roof/eaves.hpp"
#include "roof/planning.hpp"
#include "roof/reading.hpp"
#include "roof/report.hpp"
#include "roof/skeleton.hpp"
#include "roof/units.hpp"

namespace qorv::roof {
namespace {

using suite::T;
using suite::roof_core::_clean;

/// What the roof covers: the picked outline, widened by the overhang if there is one.
struct Cover {
    Points pts_roof;
    Overhang okap;

    bool overhangs() const { return okap.units > 0.0; }
};

/// The vertices of the polyline that the user picks. Nothing, after saying why, when they make no outline.
std::optional<Points> _wskaz_obrys(Kind typ, const Debug& _dbg) {
    const auto en = host::pick_entity(T("dach.prompt_wskaz_obrys"));
    if (!en) return give_up(T("dach.msg_anulowano"));

    auto [pts, closed, tryb] = _czytaj_obrys(*en);
    _dbg("odczyt obrysu: tryb={}", tryb);
    if (pts.empty()) return give_up(T("dach.msg_nie_odczytano"));
    if (closed == false) {
        if (pts.size() >= 2 && coincide(pts.front(), pts.back())) pts.pop_back();
        _dbg("polilinia otwarta - potraktowano jako zamkniety obrys");
    }
    if (pts.size() < 3) return give_up(T("dach.msg_malo_wierzcholkow"));
    _dbg("wierzcholkow: {} (tryb {}, dach {})", pts.size(), tryb, code_of(typ));
    return pts;
}

std::optional<Cover> add_overhang(const Points& pts, double okap_cm, const Debug& _dbg) {
    if (okap_cm <= 0.0) return Cover{pts};
    const Overhang okap = _okap_na_jednostki(okap_cm);
    const Outline walls{_clean(pts)};
    const auto widened = _offset_obrys(walls, okap.units);
    if (!widened) return give_up(T("dach.msg_okap_za_duzy", okap.opis));
    _dbg("okap {} ({:.3f} j): pole {:.2f} -> {:.2f} (offset ok)", okap.opis, okap.units, _pole_rzutu(walls),
         _pole_rzutu({*widened}));
    return Cover{*widened, okap};
}

const Layer& layer_of(Crease crease) {
    return crease == Crease::Ridge ? ridge_layer : crease == Crease::Hip ? hip_layer : valley_layer;
}

void _rysuj_ridges(Drawing& drawing, const Outline& outline, const Lines& ridges, const Debug& _dbg) {
    const auto creases = _klasyfikuj(outline, ridges, suite::roof_core::EPS());
    for (std::size_t i = 0; i < ridges.size(); ++i) drawing.draw(ridges[i], layer_of(creases[i]));
    const auto count = [&](Crease crease) { return std::ranges::count(creases, crease); };
    _dbg("klasyfikacja: kalenica={} naroze={} kosz={} (razem {})", count(Crease::Ridge), count(Crease::Hip),
         count(Crease::Valley), ridges.size());
}

/// The number of arrows that had a length to draw.
int draw_arrows(Drawing& drawing, const Plan& plan, double h, const std::string& etyk) {
    int drawn = 0;
    for (const Arrow& arrow : plan.eaves.empty() ? plan.arrows : _annot_krawedzie(plan.eaves, h)) {
        const Ops ops = _strzalka(arrow, h, etyk);
        for (const Op& op : ops) drawing.draw(op, arrow_layer);
        if (!ops.empty()) ++drawn;
    }
    return drawn;
}

/// Without an overhang the picked polyline itself stands for the eaves.
void _okap_outline(Drawing& drawing, const Cover& cover) {
    if (!cover.overhangs()) return;
    for (const Line& edge : ring_edges(cover.pts_roof)) drawing.draw(edge, eaves_layer);
}

std::string summary(const Options& wyb, const Cover& cover, const Plan& plan, int arrows) {
    const std::string& etyk = wyb.slope.etyk;
    const std::string suffix = cover.overhangs() ? T("dach.msg_sufiks_okap", cover.okap.opis) : "";
    const std::size_t nrys = plan.ridges.size();
    switch (wyb.typ) {
        case Kind::Gable: return T("dach.msg_ok_dwuspadowy", nrys, etyk, plan.eaves.size(), suffix);
        case Kind::Tent: return T("dach.msg_ok_namiotowy", nrys, etyk, plan.eaves.size(), suffix);
        case Kind::Shed: return T("dach.msg_ok_pulpitowy", arrows, etyk, suffix);
        case Kind::Flat: return T("dach.msg_ok_plaski", arrows, suffix);
        case Kind::Hip: break;
    }
    return T("dach.msg_ok_kopertowy", nrys, etyk, cover.pts_roof.size(), suffix);
}

}  // namespace

void dach(const Debug& _dbg) {
    if (const auto failure = runtime::attempt(suite::roof_core::require)) {
        return _log(T("dach.msg_brak_rdzenia", failure->message()));
    }
    _log(fmt::format("=== QORV_DACH v{} ===", QORV_VER));

    const auto wyb = ask_options();
    if (!wyb) return _log(T("dach.msg_anulowano"));
    const auto pts = _wskaz_obrys(wyb->typ, _dbg);
    if (!pts) return;
    const double h = _h(*pts, host::text_height());
    if (wyb->koloruj) _zapewnij_warstwy_dach();

    const auto cover = add_overhang(*pts, wyb->okap_cm, _dbg);
    if (!cover) return;
    const Outline outline{_clean(cover->pts_roof)};
    const auto plan = plan_roof(wyb->typ, outline, _dbg);
    if (!plan) return;

    int arrows = 0;
    {
        Drawing drawing(wyb->koloruj);
        if (!plan->ridges.empty()) _rysuj_ridges(drawing, outline, plan->ridges, _dbg);
        arrows = draw_arrows(drawing, *plan, h, wyb->slope.etyk);
        _okap_outline(drawing, *cover);
        if (wyb->oblicz) {
            const Slope slope = wyb->typ == Kind::Flat ? Slope{0.0, T("dach.etyk_plaski")} : wyb->slope;
            _raport_oblicz(drawing, outline, slope, plan->run, _dbg);
        }
    }
    _log(summary(*wyb, *cover, *plan, arrows));
}

}  // namespace qorv::roof
