// Straight flights in plan: the direction, the questions, and the way from layout to report.
#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "common/arithmetic.hpp"
#include "stairs/command.hpp"
#include "stairs/compliance.hpp"
#include "stairs/drawing.hpp"
#include "stairs/plan.hpp"
#include "stairs/prompts.hpp"
#include "stairs/report.hpp"

namespace qorv::stairs {
namespace {

/// A point on the start point gives no direction.
std::optional<double> direction_towards(Point3 baza, std::optional<Point3> kier) {
    // A missing point counts the same way, so each caller needs one fallback: `drag_direction`
    // takes the angle from the options, `ask_direction` asks for one.
    if (!kier || distance(baza, *kier) <= 1e-6) return std::nullopt;
    return angle_of(kier->plan() - baza.plan());
}

/// With the footprint, or with a rubber band where the host cannot show it. Nothing when cancelled.
std::optional<double> drag_direction(const host::JigClass& jig, Point3 baza, const PlanOptions& p) {
    // Starts as undecided, so that a drag that fails leaves it so: the failure is printed and a
    // second point is asked for instead. A cancelled drag is the one case that returns nothing.
    host::Drag drag{host::DragEnd::Undecided};
    if (const auto failure = runtime::attempt([&] { drag = jig.drag(baza, p.n * p.tread, p.szer); })) {
        host::print(fmt::format("\n[Schody] podglad-jig niedostepny ({}) -> gumka.", failure->type_name()));
    }
    if (drag.end == host::DragEnd::Cancelled) return std::nullopt;
    const std::optional<Point3> kier =
        drag.end == host::DragEnd::Picked
            ? drag.point
            : host::_pytaj_punkt("Kierunek biegu — wskaz drugi punkt (Enter = kąt z okna):", baza);
    // The options hold degrees, while the layout takes radians.
    return direction_towards(baza, kier).value_or(radians(p.kat));
}

/// By a second point, or else as a typed angle. Nothing when cancelled.
std::optional<double> ask_direction(const suite::StairNorms& norms, Point3 baza) {
    const auto kier = host::_pytaj_punkt("Kierunek biegu — wskaz drugi punkt (Enter = podaj kąt):", baza);
    if (const auto ang = direction_towards(baza, kier)) return ang;
    // Offered as the default, so Enter here gives a flight along +x.
    double kat = 0.0;
    if (!_pytaj_float(norms, "Kąt biegu [stopnie]", kat)) return std::nullopt;
    return radians(kat);
}

// Asks for the type and the main sizes; whatever is not asked keeps its default. The storey height
// thus stays 0, so a stair described at the command line has no riser in its checks or its
// description.
std::optional<PlanOptions> ask_plan_options(const suite::StairNorms& norms) {
    using enum FlightType;
    PlanOptions p{.kat_bud = norms.default_category()};
    // The first key is the default, so `Single` has to stay first to agree with the name passed
    // for it.
    if (!_pytaj_wybor("Typ [Pojedynczy/Dwubiegowy/L-ksztaltne/Winder/Nozycowy]",
                      {{"p", Single}, {"d", TwoFlights}, {"l", QuarterTurn}, {"w", Winder}, {"n", Scissor}},
                      token_of(Single), p.typ)) {
        print_cancelled();
        return std::nullopt;
    }
    // The chain stops at the first Escape, and the answers given so far are dropped.
    const bool answered =
        _pytaj_float(norms, "Szerokość biegu", p.szer) && ask_steps("Liczba stopni", p.n) &&
        _pytaj_float(norms, "Głębokość stopnia (tread run)", p.tread) &&
        _pytaj_wybor("Strzałka kierunku [Gora/Dół]", {{"g", false}, {"d", true}}, "gora", p.arrow_down);
    return answered ? std::optional(p) : std::nullopt;
}

void print_winder_width(const suite::StairNorms& norms, double s40) {
    host::print(fmt::format("\n[§69.6] zabiegowe: s w 0,4 m od slupa = {} cm (min 25) -> {}", norms._fmt(s40),
                            s40 >= least_winding_tread ? "OK" : "ZA WASKIE — zmniejsz liczbe zabiegów"));
}

Checks check_plan(const suite::StairNorms& norms, const PlanOptions& p, const PlanLayout& layout,
                  std::optional<double> riser) {
    // Landing and longest flight come from the layout, not from the options, because the layout
    // settles them. A riser or landing that is not known is passed on as an empty optional.
    Checks checks = norms._ocena_normy(p.kat_bud, {.h = riser,
                                                   .s = p.tread,
                                                   .szer = p.szer,
                                                   .spocznik = layout.spocznik,
                                                   .n_bieg = layout.n_bieg,
                                                   .zewnetrzne = p.zewnetrzne});
    // Set only for a turn with winders, so the other types get no row for the winding tread.
    if (layout.s40) {
        const std::string value = fmt::format("s={} cm w 0,4 m od slupa (min 25)", norms._fmt(*layout.s40));
        insert_own_checks(checks,
                          {winding_tread_check(*layout.s40, value,
                                               "zmniejsz liczbe zabiegów (szerszy stopien zabiegowy)")});
    }
    return checks;
}

void draw_plan(const suite::StairNorms& norms, const PlanOptions& p, Point baza, double ang) {
    // Comes first because the layout may hold more steps than `p.n`, and the riser, the texts and
    // the table use its count.
    const PlanLayout layout = lay_out(p, ang);
    if (layout.s40) print_winder_width(norms, *layout.s40);
    // A winder stair with `n` = 4 and 3 winders is drawn with 5 steps, so a storey of 300 gives a
    // riser of 60, not 75. A height of 0 means unknown and leaves the riser empty.
    const auto riser = p.wys != 0.0 ? std::optional(p.wys / layout.n) : std::nullopt;
    const Checks checks = check_plan(norms, p, layout, riser);

    std::string description = fmt::format("{} x {}", layout.n, norms._fmt(p.tread));
    if (riser) description += " x " + norms._fmt(*riser);
    const Figure figure = plan_figure(layout.ops, description, p.tread);

    // Stands before the table and the block, so that a figure it refuses leaves neither in the
    // drawing.
    require_drawable(figure, baza);
    if (p.tabela) draw_flights_table(checks, norms._wt(p.kat_bud).label, p.typ, layout.n, figure, baza);
    // A count of 0 skips the closing line, but the report below is printed either way, from the
    // same checks as the table.
    if (const int ile = _wstaw_blok(stair_block, figure, baza)) {
        host::print(fmt::format("\nGotowe: bieg {}-stopniowy, tread run {} cm, szer. {} cm. Elementow: {}.",
                                layout.n, norms._fmt(p.tread), norms._fmt(p.szer), ile));
    }
    _raport_normy(norms, p.kat_bud, checks);
}

}  // namespace

host::Preview flight_preview(Point baza, std::optional<double> run_len, std::optional<double> szer) {
    // An empty optional compares less than any number, so a missing size becomes 1.0, just as zero
    // and negative ones do.
    const auto usable = [](std::optional<double> size) { return size > 0.0 ? *size : 1.0; };
    const double len = usable(run_len);
    const double width = usable(szer);
    // The cursor starts to the right of the base, so the first footprint lies along +x. The shape
    // captures copies, because it is called after this function has returned and its locals are
    // gone.
    return {.prompt = "\nKierunek biegu [podglad footprintu, F8=Ortho]: ",
            .cursor = baza + Point{len, 0.0},
            .shape = [=](Point cursor) { return footprint(baza, cursor, len, width); }};
}

void _rysuj_rzut(const Setup& setup, const std::optional<PlanOptions>& given) {
    const auto baza = _przygotuj("prosty bieg (rzut)", "Punkt startowy biegu (dolny naroznik):");
    if (!baza) return;
    // Given options already hold the size, so a footprint can follow the cursor; otherwise the
    // direction is asked before the sizes. The test below is for a missing answer: an angle of 0
    // is a valid direction.
    const auto ang = given ? drag_direction(setup.jig, *baza, *given) : ask_direction(setup.norms, *baza);
    if (!ang) return print_cancelled();
    if (const auto p = given ? given : ask_plan_options(setup.norms))
        draw_plan(setup.norms, *p, baza->plan(), *ang);
}

}  // namespace qorv::stairs
