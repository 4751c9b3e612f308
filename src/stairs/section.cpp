#include "stairs/section.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace qorv::stairs {
namespace {

int risers_of_first_flight(int n) { return std::max(1, n / 2); }

/// How a flight ends: with a tread that runs into the landing, or with a riser that reaches the floor.
enum class Top { Tread, Floor };

/// Draws the flights of one section from the bottom up, numbering the treads as it goes.
class SectionDrafter {
public:
    SectionDrafter(const SectionOptions& options, const Steps& steps)
        : p_(options), n_(steps.n), r_(steps.riser), t_(steps.tread), k_(options.leftwards ? -1.0 : 1.0) {}

    Ops draft(std::string description) && {
        const int c1 = risers_of_first_flight(n_);
        if (p_.typ == FlightType::Single) {
            dodaj_bieg({}, k_, n_, Top::Floor);
        } else if (p_.typ == FlightType::TwoFlights) {
            dodaj_bieg(landing(dodaj_bieg({}, k_, c1, Top::Tread)), k_, n_ - c1, Top::Floor);
        } else {
            const Point turn = dodaj_bieg({}, k_, c1, Top::Tread);
            if (n_ > c1) dodaj_bieg(turn, -k_, n_ - c1, n_ % 2 == 0 ? Top::Tread : Top::Floor);
            break_mark(turn / 2);
        }
        describe(std::move(description));
        return std::move(ops_);
    }

private:
    /// Gives the top of the flight.
    Point dodaj_bieg(Point foot, double kier, int kroki, Top top) {
        const int treads = top == Top::Floor ? kroki - 1 : kroki;
        const Polyline profile = sawtooth(foot, kier, kroki, treads);
        const Point end = profile.points.back();
        ops_.push_back(profile);

        // The underside keeps the pitch of the steps, so it passes below the foot of a last riser.
        const double last_riser = top == Top::Floor && kroki > 0 ? r_ : 0.0;
        const Point a = foot - Point{0.0, p_.grubosc};
        const Point b = end - Point{0.0, last_riser} - Point{0.0, p_.grubosc};
        add_lines(element::przekroj, {{a, foot}, {a, b}, {b, end}});

        // A scissor section, and whatever is drawn as one, shows no railing.
        const bool railed = p_.typ == FlightType::Single || p_.typ == FlightType::TwoFlights;
        if (railed && p_.balustrada > 0.0) {
            const Point post{0.0, p_.balustrada};
            add_lines(element::balustrada,
                      {{foot + post, end + post}, {foot, foot + post}, {end, end + post}});
        }
        for (int i = 0; i < treads; ++i) {
            ops_.push_back(Text{.at = foot + Point{kier * (i + 0.5) * t_, i * r_ + 0.35 * r_},
                                .text = std::to_string(++stno_),
                                .height = std::max(8.0, 0.35 * r_),
                                .anchor = Anchor::Centre});
        }
        return end;
    }

    Polyline sawtooth(Point at, double kier, int risers, int treads) const {
        Polyline profile{{at}};
        for (int i = 0; i < risers; ++i) {
            at.y += r_;
            profile.points.push_back(at);
            if (i == treads) break;
            at.x += kier * t_;
            profile.points.push_back(at);
        }
        return profile;
    }

    /// Gives its far edge.
    Point landing(Point from) {
        const Point to = from + Point{k_ * DEF_SPOCZNIK, 0.0};
        const Point slab{0.0, p_.grubosc};
        add_lines(element::bieg, {{from, to}, {from - slab, to - slab}, {to, to - slab}});
        return to;
    }

    /// Two strokes that rise towards +x, whichever way the flight runs.
    void break_mark(Point middle) {
        const Point half{0.8 * t_, r_};
        const Point beside = middle + Point{0.6 * half.x, 0.0};
        add_lines(element::bieg, {{middle - half, middle + half}, {beside - half, beside + half}});
    }

    void describe(std::string description) {
        const double ht = description_height(t_);
        ops_.push_back(Text{.at = {k_ * (n_ * t_) / 2, n_ * r_ / 2 - p_.grubosc - 1.3 * ht},
                            .text = std::move(description),
                            .height = ht,
                            .rotation = readable_angle(std::atan2(r_, k_ * t_)),
                            .anchor = Anchor::Centre});
    }

    void add_lines(const Element& of, std::initializer_list<Line> lines) {
        for (const Line& line : lines) ops_.emplace_back(line, of.pen());
    }

    const SectionOptions& p_;
    int n_;
    double r_;
    double t_;
    double k_;  ///< 1 to the right, -1 to the left
    Ops ops_;
    int stno_ = 0;
};

}  // namespace

int Steps::treads() const { return std::max(1, n - 1); }

int Steps::longest_flight(FlightType type) const {
    if (type == FlightType::Single) return treads();
    const int c1 = risers_of_first_flight(n);
    return std::max(c1, n - c1 - 1);
}

Figure section_figure(const SectionOptions& p, const Steps& steps, std::string description) {
    Ops ops = SectionDrafter(p, steps).draft(std::move(description));
    const Point corner = _bbox_ops(ops, Texts::Included).min;
    const double th = table_text_height(steps.tread);
    return {std::move(ops), {corner.x, corner.y - 1.5 * th}, th};
}

}  // namespace qorv::stairs
