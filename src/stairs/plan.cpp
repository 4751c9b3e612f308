/*
 * Turns the options of a straight stair into lines and texts, with the picked corner as the
 * origin. `lay_out` has a `PlanDrafter` place the parts one after another: each flight hands back
 * the axes at its end, and the next part starts from those, moved or turned. Steps are counted as
 * they are placed, so a part drawn out of walking order would get wrong numbers. `plan_figure`
 * then adds the description and finds a spot below it. `footprint` uses the same axes rule, so its
 * rectangle falls on the same side as the flight.
 */
#include "stairs/plan.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/arithmetic.hpp"

namespace qorv::stairs {
namespace {

/// Axes at a corner of a flight or landing: x along the walk, y across it.
struct Axes {
    Point origin;
    Point along;
    Point across;

    /// The width goes to the side of larger y.
    static Axes heading(Point origin, Point along) {
        // For a heading of (-1, 0) the left normal points to -y, and the factor -1 turns it to (0,
        // 1). The axes are then mirrored, so positions have to go through `at`, not through a
        // plain rotation.
        return {origin, along, left_normal(along) * (along.x >= 0.0 ? 1.0 : -1.0)};
    }

    Point at(double x, double y) const { return origin + x * along + y * across; }

    Axes moved(double x, double y) const { return {at(x, y), along, across}; }
    // Only the walk is reversed; `across` stays, so the returning flight still grows away from the
    // first one.
    Axes turned_back() const { return {origin, -along, across}; }
    // The new flight runs where the width pointed, with its own width along the old walk.
    Axes turned_across() const { return {origin, across, along}; }

    Polyline rectangle(double run, double width) const {
        return {{at(0, 0), at(run, 0), at(run, width), at(0, width), at(0, 0)}};
    }
};

/// Draws the parts of one plan in walking order, numbering the steps as it goes.
class PlanDrafter {
public:
    PlanDrafter(const PlanOptions& options, double ang)
        : p_(options), start_(Axes::heading({}, direction(ang))) {}

    PlanLayout single_flight() {
        bieg(start_, p_.n);
        first_arrow(p_.n);
        if (p_.typ == FlightType::Scissor) break_mark();
        return finish(p_.n);
    }

    PlanLayout two_flights() {
        // The second flight takes the odd step: 13 give 6 and 7, so `n2` can stand for the longest
        // flight. A count of 1 still draws one step in each.
        const int n1 = std::max(1, p_.n / 2);
        const int n2 = (p_.n + 1) / 2;
        const Axes landing = bieg(start_, n1);
        ops_.push_back(landing.rectangle(DEF_SPOCZNIK, 2 * p_.szer + DEF_SZER_SZYBU));
        // With a width of 120 the landing spans 250 across, and the second flight covers 130 to
        // 250 of it, walking back.
        bieg(landing.moved(0, p_.szer + DEF_SZER_SZYBU).turned_back(), n2);
        first_arrow(n1);
        return finish(n2, DEF_SPOCZNIK);
    }

    /// Without winders the corner square is a landing.
    PlanLayout quarter_turn(int winders) {
        // Two straight steps at least, one for each flight: 4 steps with 3 winders become 1 + 3 +
        // 1 = 5, more than asked for.
        const int straight = std::max(2, p_.n - winders);
        const int n1 = straight / 2;
        const int n2 = straight - n1;
        const Axes corner = bieg(start_, n1);
        // The inner corner of the turn, where the second flight starts.
        const Axes newel = corner.moved(0, p_.szer);
        ops_.push_back(corner.rectangle(p_.szer, p_.szer));
        // Has to stay between the two flights, because the numbers follow the order of drawing.
        if (winders > 0) fan(newel, winders);
        bieg(newel.turned_across(), n2);
        first_arrow(n1);
        arrow(newel.turned_across(), n2);
        return winders > 0 ? finish(n2, {}, winder_width(winders)) : finish(n2, p_.szer);
    }

private:
    /// Gives the axes at the end of the flight.
    Axes bieg(const Axes& axes, int count) {
        ops_.push_back(axes.rectangle(count * p_.tread, p_.szer));
        for (int i = 1; i < count; ++i) {
            ops_.push_back(Line{axes.at(i * p_.tread, 0), axes.at(i * p_.tread, p_.szer)});
        }
        for (int i = 0; i < count; ++i) number_step(axes.at((i + 0.5) * p_.tread, 0.5 * p_.szer));
        return axes.moved(count * p_.tread, 0);
    }

    /// Divides the corner square by rays from the newel to its outer sides.
    void fan(const Axes& newel, int winders) {
        // Seen from the newel, the corner square lies towards +x and -y, so the rays sweep from
        // -90 to 0 degrees.
        const auto ray = [&](double k) { return direction(radians(-90.0 + 90.0 / winders * k)); };
        for (int k = 0; k <= winders; ++k) {
            const Point towards = ray(k);
            // Stretches the ray until its larger component equals the width, which puts its end on
            // an outer side. With 3 winders and a width of 120, the ray at -60 degrees ends at
            // about (69.3, -120).
            const Point end = towards * (p_.szer / std::max(towards.x, -towards.y));
            ops_.push_back(Line{newel.origin, newel.at(end.x, end.y)});
        }
        for (int k = 0; k < winders; ++k) {
            const Point middle = 0.6 * p_.szer * ray(k + 0.5);
            number_step(newel.at(middle.x, middle.y));
        }
    }

    void number_step(Point at) {
        // Counted even when the numbers are switched off, since `finish` reports this as the steps
        // drawn.
        ++steps_;
        if (!p_.numeracja) return;
        const double h_no = std::max(8.0, 0.32 * std::min(p_.szer, p_.tread));
        ops_.push_back(
            Text{.at = at, .text = std::to_string(steps_), .height = h_no, .anchor = Anchor::Centre});
    }

    /// Between the middles of the first and the last step; gives the tail.
    Point arrow(const Axes& axes, int count) {
        const double margines = 0.5 * p_.tread;
        Point tail = axes.at(margines, p_.szer / 2);
        Point tip = axes.at(count * p_.tread - margines, p_.szer / 2);
        if (p_.arrow_down) std::swap(tip, tail);
        _strzalka(ops_, tip, tail, head_for(p_.tread, p_.szer));
        return tail;
    }

    void first_arrow(int count) {
        const Point tail = arrow(start_, count);
        ops_.push_back(znak_wejscia(tail, p_.szer));
    }

    /// Two slanted lines across the middle of the flight.
    void break_mark() {
        const double middle = p_.n * p_.tread / 2;
        const double roz = 0.6 * p_.tread;
        for (const double x : {middle, middle + 0.5 * roz}) {
            ops_.push_back(Line{start_.at(x - roz, -0.1 * p_.szer), start_.at(x + roz, 1.1 * p_.szer)});
        }
    }

    PlanLayout finish(int n_bieg, std::optional<double> spocznik = {}, std::optional<double> s40 = {}) {
        // Moves the list out, so this has to be the last call on a drafter.
        return {std::move(ops_), steps_, n_bieg, spocznik, s40};
    }

    const PlanOptions& p_;
    Axes start_;
    Ops ops_;
    int steps_ = 0;
};

PlanLayout draft_plan(const PlanOptions& p, double ang) {
    PlanDrafter drafter(p, ang);
    switch (p.typ) {
        case FlightType::TwoFlights: return drafter.two_flights();
        case FlightType::QuarterTurn: return drafter.quarter_turn(0);
        // At least one winder, since the angle of each is 90 degrees divided by their count.
        case FlightType::Winder: return drafter.quarter_turn(std::max(1, p.zabiegi));
        case FlightType::Single:
        case FlightType::Scissor: break;
    }
    return drafter.single_flight();
}

}  // namespace

PlanLayout lay_out(const PlanOptions& p, double ang) {
    PlanLayout layout = draft_plan(p, ang);
    // Gets the drafter's texts only; the description is added later, by `plan_figure`.
    _obroc_opisy(layout.ops, ang);
    return layout;
}

Figure plan_figure(Ops ops, std::string description, double tread) {
    // Measured before the description is added, so that its place depends on the lines alone.
    const Box box = _bbox_ops(ops, Texts::Ignored);
    const double lblh = description_height(tread);
    const double ht = table_text_height(tread);
    ops.push_back(Text{.at = {box.centre().x, box.min.y - 1.1 * lblh},
                       .text = std::move(description),
                       .height = lblh,
                       .anchor = Anchor::Centre});
    return {std::move(ops), {box.min.x, box.min.y - 2.6 * lblh - 1.5 * ht}, ht};
}

// The chord of one winder's angle at a radius of 40: 3 winders take 30 degrees each, which gives
// 80 * sin(15°) = 20.7 cm, and 2 give 30.6 cm. The count must be above 0.
double winder_width(int winders) { return 2 * 40.0 * std::sin(radians(90.0 / winders) / 2); }

Polyline footprint(Point baza, Point cursor, double run_len, double szer) {
    const double reach = distance(baza, cursor);
    // With the cursor on the base point there is no direction; +x stands in and avoids a division
    // by zero.
    const Point along = reach > 1e-9 ? (cursor - baza) / reach : Point{1.0, 0.0};
    return Axes::heading(baza, along).rectangle(run_len, szer);
}

}  // namespace qorv::stairs
