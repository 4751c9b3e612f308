// The listing: the faces in the order that insertion of the points in their order gives them.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "common/prefetch.hpp"
#include "terrain/model/predicates.hpp"
#include "terrain/model/triangulation.hpp"

namespace qorv::terrain::detail {

namespace {

/// Of points in spatial order, those numbered from `first` on, under a tree of boxes each over a run of the
/// points: whether a circle holds one of them is asked of the nodes that it reaches, however far off its
/// centre.
template <class Vertex>
class PointsFrom {
public:
    PointsFrom(std::span<const Vertex> points, Index first)
        : points_(points),
          first_(first),
          leaves_(std::bit_ceil(std::max<std::size_t>(1, (points.size() + RUN - 1) / RUN))) {
        boxes_.assign(2 * leaves_, NOTHING);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].number >= first) boxes_[leaves_ + i / RUN].include(points[i].at);
        }
        // A child that holds nothing adds nothing.
        for (std::size_t node = leaves_; node-- > 1;) {
            boxes_[node] = boxes_[2 * node];
            boxes_[node].include(boxes_[2 * node + 1]);
        }
    }

    /// Whether one of them lies inside the circle, as its distance from the centre rounds.
    bool any_inside(Point centre, double radius) {
        const double squared = radius * radius;
        const auto distance_squared = [&](double dx, double dy) { return dx * dx + dy * dy; };
        stack_.assign({1});
        while (!stack_.empty()) {
            const std::size_t node = stack_.back();
            stack_.pop_back();
            const Box& box = boxes_[node];
            if (!box.holds_anything()) continue;
            const Point low = box.min - centre, high = box.max - centre;
            const double nearest =
                distance_squared(std::max({low.x, 0.0, -high.x}), std::max({low.y, 0.0, -high.y}));
            if (!(nearest < squared)) continue;
            const double furthest = distance_squared(std::max(-low.x, high.x), std::max(-low.y, high.y));
            if (furthest < squared) return true;
            if (node < leaves_) {
                stack_.insert(stack_.end(), {2 * node, 2 * node + 1});
                continue;
            }
            const std::size_t begin = (node - leaves_) * RUN;
            for (const Vertex& point : points_.subspan(begin, std::min(RUN, points_.size() - begin))) {
                const Point off = point.at - centre;
                if (point.number >= first_ && dot(off, off) < squared) return true;
            }
        }
        return false;
    }

private:
    static constexpr std::size_t RUN = 32;
    std::span<const Vertex> points_;
    Index first_;
    std::size_t leaves_;
    std::vector<Box> boxes_;
    std::vector<std::size_t> stack_;
};

/// Sorts items whose comparison costs far more than a move: a few by inserting each where a binary search
/// among those before it places it, which compares no pair twice; more by the library's sort, whose moves
/// stay few. The library sorts a few items by testing each against the first, then scanning down from the one
/// before it, which for the second is the same pair again: along breaklines at 0.1 m, groups of two faces
/// took 1.5 comparisons each and of three 3.5, and each comparison may go back through runs.
template <class Item, class Less>
void sort_costly(std::span<Item> items, Less less) {
    constexpr std::size_t FEW = 64;
    if (items.size() > FEW) {
        std::ranges::sort(items, less);
        return;
    }
    for (std::size_t taken = 1; taken < items.size(); ++taken) {
        Item item = std::move(items[taken]);
        const auto before = items.first(taken);
        const auto place = std::ranges::upper_bound(before, item, less);
        std::move_backward(place, before.end(), items.begin() + static_cast<std::ptrdiff_t>(taken) + 1);
        *place = std::move(item);
    }
}

}  // namespace

/// Of side ab in a face whose maker is its last corner: its place in the face's listed triple.
std::size_t Triangulation::place_of(Index a, Index b, const Made& in) const {
    std::size_t side = 0;
    while (!((in[side] == a && in[next(side)] == b) || (in[side] == b && in[next(side)] == a))) ++side;
    return listed_place(in, side);
}

/// The parents that ties ask for are asked for again and again: an old face is an ancestor of many.
Triangulation::Made Triangulation::remembered_parent(const Made& face) {
    return parents_.find_or_make(face, [&] { return parent(face); });
}

/// Of a face that the mesh had when the rounds began.
std::uint64_t Triangulation::birth_of(const Made& face) const { return *births_then_.find(ascending(face)); }

/// Of two faces, which came first. Each turn takes two faces of one maker back to the faces across their
/// sides, until the makers differ or the two meet in one face.
/// From the third turn on, the runs' walks skip the points that made no face of the run: a comparison that
/// goes on so far is one of faces that the same points made again and again.
bool Triangulation::older(Made one, Made other) {
    Parted parted{};
    for (Index walk = first_walk(), turn = 0;; walk = twice_as_far(walk), ++turn) {
        const Age one_maker = age(one[2]), other_maker = age(other[2]);
        if (one_maker != other_maker) return one_maker < other_maker;
        if (made_in_order(one[2])) return birth_of(one) < birth_of(other);
        if (turn == 0) {
            if (const std::optional<bool> settled = older_by_one_run(one, other, walk, parted))
                return *settled;
        } else if (parted.one_rest.has_value() != parted.other_rest.has_value()) {
            if (const std::optional<bool> settled = stepped_together(one, other, parted)) return *settled;
        }
        parted = back_in_fan(one, other, walk, turn > 1, parted.one_rest, parted.other_rest);
        if (same_face(parted.one_before, parted.other_before)) {
            return place_of(parted.one[0], parted.one[1], parted.one_before) <
                   place_of(parted.other[0], parted.other[1], parted.other_before);
        }
        one = parted.one_before;
        other = parted.other_before;
    }
}

/// Of two faces made by one point in the rounds. Along the rows of a survey each point makes a fan of faces
/// again, and the faces of one maker go back through fans of the points before it, one each, as far as the
/// rows are long: those steps are taken a run at a time. While both faces' runs go on together, neither goes
/// first; where they part, the two faces of the last point that both runs hold are given with the faces
/// before them, and of each face before that its run still holds, the rest of that run, which is its own.
/// The runs of the two faces are given where known.
Triangulation::Parted Triangulation::back_in_fan(const Made& one, const Made& other, Index walk,
                                                 bool skipping, const std::optional<Run>& one_known,
                                                 const std::optional<Run>& other_known) {
    const Index maker = vertices_[one[2]].number;
    const auto run_of = [&](const Made& face, const std::optional<Run>& known) {
        return known ? *known : found_run(face, walk, skipping);
    };
    const Run one_run = run_of(one, one_known), other_run = run_of(other, other_known);
    const Parting parts = parting(one_run, other_run, maker);
    const auto made_by = [&](const Made& face, Index number) {
        return Made{face[0], face[1], by_number_[number]};
    };
    const auto from = [&](const Made& face) {
        return parts.shared == maker ? face : made_by(face, parts.shared);
    };
    // Where a run ends as the two part, its earliest point is the last that they share.
    const auto before = [&](const Made& face, const Run& run, Index next) {
        return next != NO_INDEX ? made_by(face, next) : before_run(face, run);
    };
    // A run of copies is found afresh, the copies' own way.
    const bool of_copies = replaces_copy(by_number_[maker]);
    const auto rest = [&](const Run& run, Index next) {
        return next == NO_INDEX || of_copies ? std::nullopt : std::optional(rest_of_run(run, next));
    };
    return {from(one),
            before(one, one_run, parts.one_next),
            from(other),
            before(other, other_run, parts.other_next),
            rest(one_run, parts.one_next),
            rest(other_run, parts.other_next)};
}

/// Of two faces of one maker, where the face before the run below one of them also has the other's side,
/// turned the same way, which came first, from that run alone. Along lines written to the millimetre, that
/// face is mostly the thin face of three points of the line below, both of whose sides a point of the next
/// line reached at once. It stood until the run's first point destroyed it; the other's side, standing at
/// the maker, stood all along, since no point makes a side of two older ones, so that point made the face
/// across it too. Where each point from there up to the maker lies beyond that side and outside the circle
/// of the one after it, each of them made that face again: the two runs are one, from one face, and the
/// sides' places in it decide. Where one of them does not, the other's run begins later, and its face before
/// it is older than the point below that beginning, which the first run holds: the other face is the older.
/// Either way the other's run is not needed, nor a search of the tree for the face before it: along lines at
/// 0.1 m with 2 % of the points scattered after them, 12,266 of the 45,801 comparisons were so settled.
/// None while a copy took an earlier copy's place, whose runs go their own way, nor in a trial that judges
/// the rounds, which weighs the steps that its allowance was set by: a 10 cm grid in row order, whose trial
/// so found the rounds the quicker, took 11 % more instructions in them than in its order.
std::optional<bool> Triangulation::older_by_one_run(const Made& one, const Made& other, Index walk,
                                                    Parted& runs) {
    if (!replacing_.empty() || (trial_ && !gives_births_)) return std::nullopt;
    // The runs found already, which the comparison takes where it goes on; where both are, it goes on.
    const auto recent = [&](const Made& face) {
        const Run* found = recent_runs_.find(face);
        return found != nullptr ? std::optional(*found) : std::nullopt;
    };
    runs.one_rest = recent(one);
    runs.other_rest = recent(other);
    if (runs.one_rest && runs.other_rest) return std::nullopt;
    const bool other_first = runs.other_rest.has_value();
    const Made& known = other_first ? other : one;
    const Made& rest = other_first ? one : other;
    std::optional<Run>& known_run = other_first ? runs.other_rest : runs.one_rest;
    if (!known_run) known_run = found_run(known, walk, false);
    const Run run = *known_run;
    if (run.then == NO_INDEX || run.stretches != NO_INDEX) return std::nullopt;
    const Made before = with_maker_last({known[0], known[1], run.then});
    const std::size_t side = side_from(before, rest[0], rest[1]);
    if (side == 3) return std::nullopt;
    if (!remade_down_to(rest, run.first)) return other_first;
    // The other's run, which the comparisons of its group ask for again.
    recent_runs_.keep(
        rest, kept_run(rest[0], rest[1], vertices_[rest[2]].number, {run.first, before[previous(side)]}));
    return (place_of(known[0], known[1], before) < place_of(rest[0], rest[1], before)) != other_first;
}

/// Whether each point numbered from `first` below the maker of a face made in the rounds lies beyond its
/// side and outside the circle through the side and the point numbered next above it: the walk of the run
/// below the face, down to `first`, by the same tests, with nothing kept. Its length is known, and its blocks
/// are tried from the start: tried from its 64th point on, as a run's walk tries them, 0.1 mm scan lines of
/// 5,000 points took 0.8 % more instructions than with no such comparisons, now 0.6 % fewer.
bool Triangulation::remade_down_to(const Made& face, Index first) {
    const Index a = face[0], b = face[1], maker = face[2];
    const AgedPoint from = aged(a), to = aged(b);
    const Index number = vertices_[maker].number;
    if (first >= number) return true;
    const SideCircles circles(from.at, to.at);
    const Point a_place = frame_.of(from.at), b_place = frame_.of(to.at);
    Index last = number, latest = maker;
    SideCircles::Place latest_place{};
    while (last > first) {
        if (walk_blocks_ && last % WalkBlocks::FIRST == 0) {
            if (const Index passed =
                    walk_blocks_->passed(a_place, b_place, frame_.of(vertices_[latest].at), last, first);
                passed != last) {
                last = passed;
                latest = by_number_[last];
                latest_place = circles.place(vertices_[latest].at);
                continue;
            }
        }
        const Index vertex = by_number_[last - 1];
        const SideCircles::Place place = circles.place(vertices_[vertex].at);
        const std::optional<int> turn = SideCircles::turn(place);
        if ((turn ? *turn : orientation(from.at, to.at, vertices_[vertex].at)) <= 0) break;
        // The maker's own face stood in the mesh of the older points, whose circle holds none of them.
        if (latest != maker) {
            const std::optional<bool> within = SideCircles::inside(place, latest_place);
            if (within ? *within : in_circle_by_age(from, to, aged(latest), aged(vertex)) > 0) break;
        }
        latest = vertex;
        latest_place = place;
        --last;
    }
    step(number - last);
    return last == first;
}

/// Of two faces of one maker, a turn or more back, where the run below one goes on and the other's ended at
/// the face after it: whether the other's descent settles which came first, else both taken down as far as
/// it goes where the run does too. Where a line bends away from the lines before it, its newest
/// point sees back across the bend to sides of its own, each of whose faces before goes down through the
/// thin faces of three of the line's points in turn, a maker at a time, while its other faces' runs go back
/// along the line below. Each turn of such a comparison took one maker: along breaklines at 0.03 m with no
/// rounding, the fans of the last line took 2.4 million turns.
///
/// The two faces go down together while both do, one through its descent and the other along its run. Where
/// the run ends first, at a face whose face before is older than the point numbered next below, the other
/// face there is made again by that point, so the run's face is the older. Where the descent ends first, the
/// two go on from its end and the run's face of the same maker. A face of a descent but its end is the face
/// before its maker alone, not one of a run of more, so the two can meet only at the run's first face or the
/// descent's end, whichever is the later; there the faces of the descent and of the run one maker above
/// both have the face before them, and their sides' places in it decide.
std::optional<bool> Triangulation::stepped_together(Made& one, Made& other, Parted& parted) {
    if (!replacing_.empty()) return std::nullopt;
    const bool one_steps = !parted.one_rest;
    Made& stepping = one_steps ? one : other;
    Made& running = one_steps ? other : one;
    const Run run = one_steps ? *parted.other_rest : *parted.one_rest;
    if (run.stretches != NO_INDEX) return std::nullopt;
    const Index level = vertices_[stepping[2]].number;
    const Descent down = descent(stepping);
    if (down.end_level == level) return std::nullopt;
    const Index a = running[0], b = running[1];
    const Index lowest = std::max(down.end_level, run.first);
    const Made at_lowest{a, b, by_number_[lowest]};
    if (lowest < level) {
        // The descent's face one maker above, whose face before is the descent's there.
        const Made above = descended(stepping, lowest + 1);
        if (same_face(descents_.find(above)->before, at_lowest)) {
            const bool stepping_first = place_of(above[0], above[1], at_lowest) < place_of(a, b, at_lowest);
            return one_steps == stepping_first;
        }
    }
    if (run.first <= down.end_level) {
        // The rest of the run from there is the same run.
        stepping = down.end;
        running = at_lowest;
        return std::nullopt;
    }
    const Made before = before_run(running, run);
    if (age(before[2]) + 1 < age(by_number_[run.first])) return !one_steps;
    return std::nullopt;
}

/// The descent from a face, found from the descents found before, and kept for each face on its way. The
/// descents found form a tree, each face's parent the face before it, whose root is their end. A face keeps
/// a second face further down, such that from any face a face of any maker below is found in a number of
/// steps that grows as the logarithm of the way: where the jumps from the face before it and from that jump's
/// end are as long, the face jumps over both, else to the face before it.
Triangulation::Descent Triangulation::descent(const Made& face) {
    descending_.clear();
    Made at = face;
    Descent found{};
    for (;;) {
        if (const Descent* known = descents_.find(at)) {
            found = *known;
            break;
        }
        const Index number = vertices_[at[2]].number;
        const Run run = found_run(at, first_walk(), false);
        const bool alone = run.first == number && run.stretches == NO_INDEX;
        const Made before = alone ? before_run(at, run) : at;
        if (!alone || before[2] >= point_count_ || made_in_order(before[2]) ||
            vertices_[before[2]].number + 1 != number) {
            // An end that no way led down to is not kept: its run and the face before it are.
            found = {at, at, at, number, number, number};
            if (!descending_.empty()) descents_.find_or_make(at, [&] { return found; });
            break;
        }
        descending_.push_back(at);
        at = before;
    }
    for (auto made = descending_.rbegin(); made != descending_.rend(); ++made) {
        const Descent& jumped = *descents_.find(found.jump);
        const bool over_both = found.level - found.jump_level == found.jump_level - jumped.jump_level;
        found = {at,
                 over_both ? jumped.jump : at,
                 found.end,
                 found.level + 1,
                 over_both ? jumped.jump_level : found.level,
                 found.end_level};
        descents_.find_or_make(*made, [&] { return found; });
        at = *made;
    }
    return found;
}

/// The face of a descent from `face` made by the point numbered `level`.
Triangulation::Made Triangulation::descended(Made face, Index level) const {
    for (const Descent* at = descents_.find(face); at->level > level; at = descents_.find(face))
        face = at->jump_level >= level ? at->jump : at->before;
    return face;
}

/// The run below a face, as found lately or kept, else walked.
Triangulation::Run Triangulation::found_run(const Made& face, Index walk, bool skipping) {
    if (const Run* recent = recent_runs_.find(face)) return *recent;
    const auto find = [&] { return run_below(face, walk, skipping); };
    // A trial on the first of the points, whose runs the listing of all of them takes, and the comparisons
    // past two turns keep every run; the rest only look among them.
    const auto kept_or_found = [&] {
        if (of_the_first_ || skipping) return runs_below_.find_or_make(face, find);
        const Run* kept = runs_below_.find(face);
        return kept ? *kept : find();
    };
    const Run run = kept_or_found();
    recent_runs_.keep(face, run);
    return run;
}

/// The face before the run below a face: the one whose corner beyond the side is the run's `then`, or where
/// it has none, the face that the run's earliest point destroyed across the side.
Triangulation::Made Triangulation::before_run(const Made& face, const Run& run) {
    if (run.then != NO_INDEX) return with_maker_last({face[0], face[1], run.then});
    return remembered_parent({face[0], face[1], by_number_[run.first]});
}

/// Of a run, the part from `from`, one of its points, down: the run of the face that `from` made, whose
/// first stretch is the one that holds `from`.
Triangulation::Run Triangulation::rest_of_run(const Run& run, Index from) const {
    if (run.stretches == NO_INDEX) return {run.first, run.then};
    Index i = run.stretches;
    while (stretches_[i].earliest > from) ++i;
    return {run.first, run.then, stretches_[i].earliest == run.first ? NO_INDEX : i};
}

/// The runs go together while their stretches begin at the same point, and part where one stretch ends before
/// the other or the next ones begin at different points. Within a stretch, the point below one is the copy
/// before it along a run of copies, else the point numbered next below, past the copies that the walk passed
/// by. The first stretch begins at the maker.
Triangulation::Parting Triangulation::parting(const Run& one, const Run& other, Index maker) const {
    const auto stretch = [&](const Run& run, std::size_t i) {
        if (run.stretches == NO_INDEX) return Stretch{maker, run.first};
        return i == 0 ? Stretch{maker, stretches_[run.stretches].earliest} : stretches_[run.stretches + i];
    };
    const auto holds = [&](const Run& run, std::size_t i) {
        return i == 0 || stretch(run, i - 1).earliest != run.first;
    };
    Index shared = maker;
    for (std::size_t i = 0;; ++i) {
        const bool one_on = holds(one, i), other_on = holds(other, i);
        if (!one_on || !other_on || stretch(one, i).latest != stretch(other, i).latest) {
            return {shared, one_on ? stretch(one, i).latest : NO_INDEX,
                    other_on ? stretch(other, i).latest : NO_INDEX};
        }
        const Index one_earliest = stretch(one, i).earliest, other_earliest = stretch(other, i).earliest;
        shared = std::max(one_earliest, other_earliest);
        if (one_earliest == other_earliest) continue;
        const Index at_shared = by_number_[shared];
        const Index below = replaces_copy(by_number_[maker])
                                ? vertices_[copy_below(at_shared, age(at_shared))].number
                                : below_past_copies(shared);
        const auto next = [&](const Run& run, Index earliest) {
            return earliest < shared ? below : holds(run, i + 1) ? stretch(run, i + 1).latest : NO_INDEX;
        };
        return {shared, next(one, one_earliest), next(other, other_earliest)};
    }
}

/// The run below a face made in the rounds: the points numbered just below its maker, down to `first`, each
/// of which made the face across the same side again, and the corner `then` of the face before them. The walk
/// takes the points below in turn while each lies beyond the side and outside the circle through the side and
/// the point walked before it, so that going back their circles grow; those of them that made the face again
/// are the latest, the ones inside the circle through the best point older than the walk. A run longer than
/// the walk goes on from `then`.
///
/// A copy of a point that stands in the mesh takes its place, and remakes only the faces whose circles pass
/// through it. One short of the side and outside the circle of the point walked before it, it is outside the
/// circle of the face across the side, whose part short of the side is smaller still: it leaves that face as
/// it was, and the walk passes it by. Any other such copy ends the walk, so that two runs hold the same
/// points wherever both go, and pass by the same copies.
///
/// A walk that skips goes on past up to `MOST_SKIPPED` points in a row short of the side, and takes a point
/// inside the circle of one walked before it in place of all those whose circles hold it. It keeps the points
/// whose circles hold none of the points that it walked after them, further back; those of them whose circles
/// hold none of the points older than the walk either, as the best of those shows, made the face again. Along
/// a road's cross-sections, the faces across the gap between the road and its hull are made again by a point
/// of each section, as many numbers apart as a section has points.
Triangulation::Run Triangulation::run_below(const Made& face, Index walk, bool skipping) {
    const Index a = face[0], b = face[1], maker = face[2];
    if (replaces_copy(maker)) return copies_below(face);
    const Index number = vertices_[maker].number;
    const AgedPoint from = aged(a), to = aged(b);
    const Age ends = std::max(age(a), age(b));
    const auto beyond = [&](Index vertex) {
        return vertex != a && vertex != b && orientation(from.at, to.at, vertices_[vertex].at) > 0;
    };
    const auto inside = [&](Index circle_of, Index vertex) {
        return in_circle_by_age(from, to, aged(circle_of), aged(vertex)) > 0;
    };
    Index last = number;
    // The points walked are compared by the circles through the side, each of them once placed among them.
    const SideCircles circles(from.at, to.at);
    Index latest = maker, short_of_side = 0;
    // How many of the points walked, latest first, the walk took with none skipped between them.
    std::size_t unbroken = SIZE_MAX;
    SideCircles::Place latest_place{};
    // Whether the vertex at `place` lies inside the circle of `circle_of`, placed at `circle_at`: by the
    // places where their rounding settles it. The place of the point walked last is handed in, not shared
    // with the walk: a shared place lives in memory, and each step that copied a new place there loaded it
    // 16 bytes at a time, each load across two stores of its parts. The processor cannot pass two stores on
    // to one load, so the step waited for them to reach the cache, which took a tenth of the time along scan
    // lines and rows of 100,000 points.
    const auto inside_placed = [&](Index circle_of, const SideCircles::Place& circle_at,
                                   const SideCircles::Place& place, Index vertex) {
        const std::optional<bool> within = SideCircles::inside(place, circle_at);
        return within ? *within : inside(circle_of, vertex);
    };
    // The walk goes down from the maker no further than its length, the points that went in in order, or the
    // later of the side's ends, whose age `ends` is: the numbers above `walk_end`.
    const Index walk_end = std::max(
        {in_order_, number - std::min(number, walk), static_cast<Index>(std::max<Age>(ends, 2) - 2)});
    // Along a row nearly every point walked lies clearly beyond the side and clearly outside the circle of
    // the one walked before it, and is taken as plainly as that. The loop below goes on from the first point
    // that is not so clear. Those it takes follow one another down from the maker, past the copies that it
    // passes by, and are kept once it ends: along a grid whose missing points were written as 0 0, one point
    // in ten is such a copy, and each had handed the rest of the walk to the loop below. Where the walk takes
    // the maker of the side's latest run, the rest is that run: each point walked lies beyond the side and
    // inside the circle of the face that the one before it made there, and the side, standing at both
    // makers, stood between them, so each of them made the face again; the copies passed by left the face as
    // it was.
    const SideRun* known = side_runs_.find(side_key(a, b));
    const Index joins = known != nullptr && known->maker < number ? known->maker : NO_INDEX;
    // Whole blocks of points may be taken at once. Where the blocks' boxes leave the tests open, as near the
    // side, the walk tries them again twice as far on each time.
    Index blocks_from = number, blocks_apart = WalkBlocks::FIRST;
    const Point a_place = frame_.of(from.at), b_place = frame_.of(to.at);
    // Of the blocks that end where the walk stands, the largest that it may take: where it begins, or `last`.
    const auto pass_block = [&](Index lowest) {
        if (last > blocks_from || last % WalkBlocks::FIRST != 0) return last;
        if (!walk_blocks_) {
            walked_before_blocks_ += WalkBlocks::FIRST;
            if (walked_before_blocks_ < BLOCKS_AFTER * std::uint64_t{point_count_}) return last;
            plant_walk_blocks();
        }
        const Index passed =
            walk_blocks_->passed(a_place, b_place, frame_.of(vertices_[latest].at), last, lowest);
        if (passed == last) {
            blocks_from = last - std::min(last, blocks_apart);
            blocks_apart *= 2;
        } else {
            blocks_apart = WalkBlocks::FIRST;
        }
        return passed;
    };
    // A copy short of the side and outside the circle of the point taken last leaves the face as it was.
    const auto passes_by = [&](Index copy) {
        return !beyond(copy) && in_circle(from.at, to.at, vertices_[latest].at, vertices_[copy].at) < 0;
    };
    // None of them goes past the maker of that run.
    const Index lowest = joins != NO_INDEX ? std::max(walk_end, joins) : walk_end;
    while (last > walk_end) {
        if (const Index passed = pass_block(lowest); passed != last) {
            if (const Index taken = earliest_taken(passed, last); taken != NO_INDEX) {
                latest = by_number_[taken];
                latest_place = circles.place(vertices_[latest].at);
            }
            last = passed;
        } else {
            const Index vertex = by_number_[last - 1];
            if (replaces_copy(vertex)) {
                if (!passes_by(vertex)) break;
                --last;
                continue;
            }
            const SideCircles::Place place = circles.place(vertices_[vertex].at);
            if (SideCircles::turn(place) != 1) break;
            if (latest != maker && SideCircles::inside(place, latest_place) != false) break;
            latest = vertex;
            latest_place = place;
            --last;
        }
        if (last == joins && !replaces_copy(by_number_[last])) {
            step(number - last);
            return kept_run(a, b, number, known->run);
        }
    }
    walked_.start(number, last);
    for (; last > walk_end; --last) {
        // Whole blocks, their copies passed by.
        for (Index passed; (passed = pass_block(walk_end)) != last; last = passed) {
            walked_.push_down_from(last, passed);
            if (!walked_.empty() && walked_.back() < last) {
                latest = by_number_[walked_.back()];
                latest_place = circles.place(vertices_[latest].at);
                short_of_side = 0;
            }
        }
        if (last == walk_end) break;
        const Index vertex = by_number_[last - 1];
        if (replaces_copy(vertex)) {
            if (!passes_by(vertex)) break;
            continue;
        }
        const SideCircles::Place place = circles.place(vertices_[vertex].at);
        const std::optional<int> turn = SideCircles::turn(place);
        if ((turn ? *turn : orientation(from.at, to.at, vertices_[vertex].at)) <= 0) {
            if (skipping && ++short_of_side < MOST_SKIPPED) {
                unbroken = std::min(unbroken, walked_.size());
                continue;
            }
            break;
        }
        short_of_side = 0;
        // A point inside the circle of the one walked before it is older than that one, which then made no
        // face of the run. A walk that skips takes it in place of all such.
        if (latest != maker && inside_placed(latest, latest_place, place, vertex)) {
            if (!skipping) break;
            do {
                walked_.pop_back();
                latest = walked_.empty() ? maker : by_number_[walked_.back()];
                latest_place = circles.place(vertices_[latest].at);
            } while (latest != maker && inside_placed(latest, latest_place, place, vertex));
            unbroken = std::min(unbroken, walked_.size());
        }
        walked_.push_back(last - 1);
        latest = vertex;
        latest_place = place;
    }
    step(number - last + 1);
    // A point beyond the side older than the walk bounds the run: there the circle of the face before the run
    // lies within that point's, so a point outside it made no face of the run, nor did any before it. Where
    // the numbers do not follow the plan, the best of the maker's neighbours mostly shows the run to be the
    // maker alone, with no search of the tree. A walk that went its whole length is a fan, which the bound
    // seldom ends.
    BestApex bounding(*this, a, b);
    if (walked_.size() >= LEAST_WALKED && number - last < walk)
        best_neighbour(bounding, stage_of(maker), age(by_number_[last]));
    const Index bound = bounding.best();
    // Where no fan stands, the parent is found from the maker's neighbours, which is quicker.
    if (walked_.size() < LEAST_WALKED || (bound != NO_INDEX && !inside(bound, by_number_[walked_.front()]))) {
        const Made parent_face = remembered_parent(face);
        return kept_run(a, b, number, {number, *std::ranges::find_if(parent_face, [&](Index corner) {
                                           return corner != a && corner != b;
                                       })});
    }
    const Index guess = bound != NO_INDEX                          ? bound
                        : last > 0 && beyond(by_number_[last - 1]) ? by_number_[last - 1]
                                                                   : NO_INDEX;
    const Index then = apex_by_tree(a, b, age(by_number_[last]), guess, true);
    // The points walked, latest first, that lie inside its circle: placed among the side's circles, as the
    // walk placed them, which settles nearly every test without one of four points. Tested whole, these
    // took 2.5 to 3 % of the instructions along breaklines and noisy grids.
    const SideCircles::Place then_place = circles.place(vertices_[then].at);
    const std::size_t made_again = walked_.held_first([&](Index walked) {
        const Index vertex = by_number_[walked];
        return inside_placed(then, then_place, circles.place(vertices_[vertex].at), vertex);
    });
    Run run{made_again == 0 ? number : walked_[made_again - 1], then};
    if (!skipping) {
        runs_found_ += static_cast<Index>(made_again) - runs_found_ / 8;
        judge_walk(made_again == walked_.size() && number - last >= walk);
    }
    if (made_again <= unbroken) return kept_run(a, b, number, run);
    // A walk that skipped points keeps its stretches where there are more than one. The copies that it passed
    // by join the stretches on either side.
    const auto begin = static_cast<Index>(stretches_.size());
    stretches_.push_back({number, number});
    for (std::size_t i = 0; i < made_again; ++i) {
        const Index walked = walked_[i];
        if (below_past_copies(stretches_.back().earliest) == walked) {
            stretches_.back().earliest = walked;
        } else {
            stretches_.push_back({walked, walked});
        }
    }
    if (stretches_.size() - begin > 1) {
        run.stretches = begin;
    } else {
        stretches_.resize(begin);
    }
    return run;
}

/// The blocks over the points by number, in the frame of the tree, which the walks along runs take whole.
void Triangulation::plant_walk_blocks() {
    walk_blocks_.emplace(
        point_count_, [&](Index number) { return frame_.of(vertices_[by_number_[number]].at); },
        [&](Index number) { return replaces_copy(by_number_[number]); }, frame_.error);
}

void Triangulation::place_taken_by_walks() {
    taken_below_.resize(std::size_t{point_count_} + 1);
    for (Index number = 0; number < point_count_; ++number) {
        taken_below_[number] = static_cast<Index>(taken_by_walks_.size());
        if (!replaces_copy(by_number_[number])) taken_by_walks_.push_back(number);
    }
    taken_below_[point_count_] = static_cast<Index>(taken_by_walks_.size());
    walked_.take_places(taken_by_walks_, taken_below_);
}

/// Of a face made by a copy of a point that took an earlier copy's place: the copies before it that made the
/// face across the same side, the latest first, as a run.
///
/// Where the face's circle holds no point, as that of a face of the finished mesh, each copy destroyed the
/// face of the one before it and made it again: no other point could, but one on the circle, inserted between
/// them. The points on it are the corners of the faces of the mesh whose circle it is, which the neighbours
/// of the side's ends lead to around the circle both ways, and their copies; the copies made the face again
/// from the first that is younger than all of them. A point inside the circle would be inside it with a
/// neighbour of each corner, and then the run is the face alone. The copy's own neighbours, which a point far
/// off has by the thousand, are not needed. Two faces of one such maker both take their runs here, and meet
/// along the same copies.
Triangulation::Run Triangulation::copies_below(const Made& face) {
    const Index a = face[0], b = face[1], maker = face[2];
    const Age made = age(maker);
    const Stage& mesh = stages_.back();
    const auto in_mesh = [&](Index vertex) {
        return vertex < point_count_ && mesh.begins[vertices_[vertex].number] != NO_INDEX;
    };
    const Index kept = kept_of(maker);
    const auto circle_is_empty = [&](Age& ends, bool& alone) {
        if (!in_mesh(a) || !in_mesh(b)) return false;
        const Point p = vertices_[a].at, q = vertices_[b].at, r = vertices_[kept].at;
        if (seen_.empty()) seen_.assign(point_count_, 0);
        const Index search = ++searches_;
        stack_.assign({a, b});
        for (const Index corner : {a, b, kept}) seen_[corner] = search;
        while (!stack_.empty()) {
            const Index vertex = stack_.back();
            stack_.pop_back();
            step(around(mesh, vertex).size());
            for (const Index neighbour : around(mesh, vertex)) {
                if (neighbour < point_count_ && seen_[neighbour] == search) continue;
                const int side = in_circle(p, q, r, vertices_[neighbour].at);
                // An enclosing corner on the circle could hide points of it beyond.
                if (side > 0 || (side == 0 && neighbour >= point_count_)) return false;
                if (side < 0) continue;
                seen_[neighbour] = search;
                if (const Index earlier = copy_below(neighbour, made); earlier != NO_INDEX) {
                    ends = std::max(ends, age(earlier));
                    alone = false;
                }
                stack_.push_back(neighbour);
            }
        }
        return true;
    };
    // The run keeps to the copies that went in in the rounds.
    Age ends = std::max({age(a), age(b), Age{in_order_} + 2});
    bool alone = true;
    const bool empty = circle_is_empty(ends, alone);
    const Index first = empty ? earliest_copy_after(maker, ends) : maker;
    // With no other point on the circle, the face before the one that the earliest made is that of the copy
    // before it, which stood from the latest of the side's ends on; else it is searched for, and only if a
    // comparison goes so far.
    return {vertices_[first].number, empty && alone ? copy_below(first, age(first)) : NO_INDEX};
}

/// Of the copies of the point at `vertex` up to that one, the earliest younger than `ends`: `vertex` if
/// none of the earlier ones is.
Index Triangulation::earliest_copy_after(Index vertex, Age ends) const {
    const auto group = group_of(kept_of(vertex));
    const auto after =
        std::ranges::upper_bound(group, ends, {}, [&](const auto& copy) { return age(copy.second); });
    return after != group.end() && age(after->second) < age(vertex) ? after->second : vertex;
}

/// The earliest of the points numbered from `low` to below `high` that walks take, or none.
Index Triangulation::earliest_taken(Index low, Index high) const {
    if (taken_by_walks_.empty()) return low;
    const Index place = taken_below_[low];
    return place < taken_below_[high] ? taken_by_walks_[place] : NO_INDEX;
}

/// The point numbered next below `number`, past the copies that a walk passes by.
Index Triangulation::below_past_copies(Index number) const {
    return taken_by_walks_.empty() ? number - 1 : taken_by_walks_[taken_below_[number] - 1];
}

/// Of two faces made by one point, through the faces it destroyed across them.
bool Triangulation::older_by_parents(const Made& one, const Made& one_parent, const Made& other,
                                     const Made& other_parent) {
    if (same_face(one_parent, other_parent))
        return place_of(one[0], one[1], one_parent) < place_of(other[0], other[1], other_parent);
    return older(one_parent, other_parent);
}

/// By the number of a point that went in in the rounds, past those in order: whether a face that it made has
/// a circle reaching past the box of all the points and holding a point to come. A trial on the first of the
/// points leaves their groups out: the points to come destroy such faces where they go on from its edge, and
/// the listing of all the points finds again what it needs of those points. Along scan lines a trial's newest
/// line is its edge, a quarter of its points, and the thin faces of three of its points, whose circles reach
/// far beyond it, cost four times as much to order as the faces between two lines. A circle that reaches out
/// where no point comes, as below the first scan line or across the gap between a winding road and its hull,
/// stands among all the points too, and so does the cost of its group: a trial that left those out would
/// judge a road quicker in rounds than in order, which it is not.
std::vector<bool> Triangulation::reaching_out() const {
    PointsFrom to_come(all_points_, point_count_);
    Box site{vertices_[0].at, vertices_[0].at};
    for (Index vertex = 0; vertex < point_count_; ++vertex) site.include(vertices_[vertex].at);
    std::vector<bool> reaching(point_count_ - in_order_, false);
    for (const Face& face : faces_) {
        if (!face.alive || std::ranges::max(face.corners) >= point_count_) continue;
        const Made made = with_maker_last(face.corners);
        if (made_in_order(made[2])) continue;
        // About one corner; a face with no area has no centre, and reaches out to any point.
        const Point p = corner(face, 0);
        const Point centre = circle_centre(corner(face, 1) - p, corner(face, 2) - p);
        const double radius = std::sqrt(dot(centre, centre));
        const Point at = p + centre;
        const bool within = at.x - radius >= site.min.x && at.x + radius <= site.max.x &&
                            at.y - radius >= site.min.y && at.y + radius <= site.max.y;
        if (!within && (!std::isfinite(radius) || to_come.any_inside(at, radius)))
            reaching[vertices_[made[2]].number - in_order_] = true;
    }
    return reaching;
}

/// Whether the points' order follows the plan: whether, of pairs of points one after the other taken evenly
/// through the rounds, most lie within two sides of each other in the mesh, as along rows, scan lines and
/// contours. Scattered points hardly ever do.
bool Triangulation::follows_plan() const {
    constexpr Index PAIRS = 4096;
    const Stage& mesh = stages_.back();
    // Of a copy, the one that stands in the mesh.
    const auto standing = [&](Index vertex) { return later_copies_.empty() ? vertex : kept_of(vertex); };
    // A far point that a file's missing points were written as is a neighbour of thousands: of two points,
    // the one with the shorter list is read from.
    const auto shorter_first = [&](Index one, Index other) {
        return around(mesh, one).size() <= around(mesh, other).size() ? std::pair(one, other)
                                                                      : std::pair(other, one);
    };
    const auto neighbours = [&](Index one, Index other) {
        const auto [shorter, sought] = shorter_first(one, other);
        return std::ranges::find(around(mesh, shorter), sought) != around(mesh, shorter).end();
    };
    const auto near = [&](Index one, Index other) {
        const auto [from, to] = shorter_first(standing(one), standing(other));
        for (const Index neighbour : around(mesh, from)) {
            if (neighbour == to) return true;
            if (neighbour < point_count_ && neighbours(neighbour, to)) return true;
        }
        return false;
    };
    const Index stride = std::max<Index>(1, (point_count_ - in_order_) / PAIRS);
    std::size_t pairs = 0, near_pairs = 0;
    for (Index number = in_order_; number + 1 < point_count_; number += stride) {
        ++pairs;
        if (near(by_number_[number], by_number_[number + 1])) ++near_pairs;
    }
    return 2 * near_pairs > pairs;
}

/// Orders the faces that `maker` made, in `group` by their parents, and their rooms with them where those are
/// given. Each face's parent is found first, from its maker's neighbours: that settles most groups, and only
/// faces whose parents share a maker go on to the runs below them.
void Triangulation::order_group(Index maker, std::span<Made> faces, std::span<Index> rooms,
                                std::vector<WithParent>& group) {
    group.clear();
    // The faces, and their rooms, in the order that `member` gives.
    const auto put_in_order = [&](auto member) {
        rooms_given_.assign(rooms.begin(), rooms.end());
        for (std::size_t i = 0; i < faces.size(); ++i) {
            faces[i] = member(i).face;
            if (!rooms.empty()) rooms[i] = rooms_given_[member(i).given];
        }
    };
    // A trial found the parents of the faces that its points made.
    const bool remembered = vertices_[maker].number < remembered_below_;
    for (const Made& face : faces) {
        // The parents of a group are faces of one mesh, that of the points older than their maker, and in it
        // a side has one face on the maker's side: a parent found already that has the side,
        // counter-clockwise, is that face. Along rows it is so for every other face, one of the latest few
        // found: a fan of thousands of faces, each of its own parent, looks no further back.
        const auto latest = group.end() - std::min<std::ptrdiff_t>(std::ssize(group), LATEST_PARENTS);
        const auto found = std::find_if(latest, group.end(), [&](const WithParent& known) {
            return side_from(known.parent, face[0], face[1]) < 3;
        });
        group.push_back({face,
                         found != group.end() ? found->parent
                         : remembered         ? remembered_parent(face)
                                              : parent(face),
                         static_cast<Index>(group.size())});
    }
    // Where the parents of a fan share their maker, each comparison goes back through the runs below the
    // two faces. If all of the fan's runs are one run, as where each copy of a far point made the whole fan
    // again, two faces compare as the faces before that run do, which are found once for each face in place
    // of its parent: at the end of profiles of 20,000 points, three copies of a point written as 0 0 make a
    // fan of 20,000 faces, whose sort took 390,701 comparisons, each back through the copies. Faces whose
    // runs are one compare so among the others too.
    const auto shared_maker = [&](const WithParent& member) {
        return member.parent[2] == group[0].parent[2];
    };
    const auto by_parents = [&](const WithParent& x, const WithParent& y) {
        return older_by_parents(x.face, x.parent, y.face, y.parent);
    };
    if (group.size() >= LARGE_FAN && std::ranges::all_of(group, shared_maker)) {
        const bool of_copies = replaces_copy(maker);
        std::vector<Run> runs;
        runs.reserve(group.size());
        bool one_run = true;
        for (const WithParent& member : group) {
            runs.push_back(found_run(member.face, first_walk(), false));
            one_run = one_run && runs.back().first == runs.front().first;
            if (runs.back().stretches != NO_INDEX || (!one_run && !of_copies)) {
                runs.clear();
                break;
            }
        }
        if (!runs.empty()) {
            for (std::size_t i = 0; i < group.size(); ++i)
                group[i].parent = before_run(group[i].face, runs[i]);
        }
        // The runs of a copy's faces go back along the copies before it, each from the first copy after its
        // face stood. Where two of them part, the face whose run goes on was made there by an earlier copy,
        // and the other by a later point, which that copy would have remade otherwise: a face whose run
        // begins earlier is the older. Of the 9,006 faces of the far point's fan along profiles of 10,000
        // points with one in ten written as 0 0, whose runs begin at 797 copies, the sort took 138,339
        // comparisons back through the runs and 10 ms.
        if (!runs.empty() && !one_run) {
            std::vector<Index> by_runs(group.size());
            std::iota(by_runs.begin(), by_runs.end(), Index{0});
            std::ranges::sort(by_runs, [&](Index x, Index y) {
                return runs[x].first != runs[y].first ? runs[x].first < runs[y].first
                                                      : by_parents(group[x], group[y]);
            });
            put_in_order([&](std::size_t i) -> const WithParent& { return group[by_runs[i]]; });
            return;
        }
    }
    sort_costly(std::span(group), by_parents);
    put_in_order([&](std::size_t i) -> const WithParent& { return group[i]; });
}

/// In the order of input-order insertion: by the point that made a face, then by the order of the face it
/// destroyed across the side facing that point, then by that side's place in it. Where the points went in in
/// their order, that is the order of birth, and those faces come first. The first two parts settle nearly
/// every other pair; only ties look further back.
std::vector<Triangle> Triangulation::triangles() && { return *listed(std::nullopt); }

std::optional<std::vector<Triangle>> Triangulation::triangles_if_quick(std::uint64_t allowed,
                                                                       std::uint64_t fan_steps) && {
    return listed(allowed, fan_steps);
}

/// With `allowed`, within the budget that `triangles_if_quick` sets.
std::optional<std::vector<Triangle>> Triangulation::listed(std::optional<std::uint64_t> allowed,
                                                           std::uint64_t fan_steps) {
    if (listed_by_trial_) return std::move(listed_by_trial_);
    // A face made in order goes where the births of those before it put it: each birth is marked, and the
    // marks counted a word at a time.
    constexpr std::size_t WORD = 64;
    std::vector<std::uint64_t> marks(births_ / WORD + 1, 0);
    // The faces ordered: those with no enclosing corner, and in a build that gives births the rest too, which
    // the order going on from its mesh destroys and makes again.
    const auto ordered = [&](const Face& face) {
        return face.alive && (gives_births_ || std::ranges::max(face.corners) < point_count_);
    };
    // The rest go by the point that made them, counted out here, each point's together.
    LargeArray<Index> first_made(std::size_t{point_count_ - in_order_} + 2, 0);
    const auto group_of = [&](const Made& face) { return vertices_[face[2]].number - in_order_; };
    std::size_t listed_count = 0;
    for (const Face& face : faces_) {
        if (!ordered(face)) continue;
        ++listed_count;
        if (made_in_order(face.corners[2])) {
            marks[face.birth / WORD] |= std::uint64_t{1} << face.birth % WORD;
        } else {
            ++first_made[group_of(with_maker_last(face.corners)) + 2];
        }
    }
    std::partial_sum(first_made.begin(), first_made.end(), first_made.begin());
    std::vector<Index> marked_before(marks.size());
    Index made_in_order_count = 0;
    for (std::size_t word = 0; word < marks.size(); ++word) {
        marked_before[word] = made_in_order_count;
        made_in_order_count += static_cast<Index>(std::popcount(marks[word]));
    }
    const auto place_of_birth = [&](std::uint64_t birth) {
        const std::uint64_t below = marks[birth / WORD] & ((std::uint64_t{1} << birth % WORD) - 1);
        return marked_before[birth / WORD] + static_cast<Index>(std::popcount(below));
    };

    const auto listed = [&](const Made& made) {
        const Index a = vertices_[made[0]].number, b = vertices_[made[1]].number;
        return Triangle{std::min(a, b), std::max(a, b), vertices_[made[2]].number};
    };

    std::vector<Triangle> triangles;
    triangles.reserve(listed_count);
    triangles.resize(made_in_order_count);
    LargeArray<Made> made_later(listed_count - made_in_order_count);
    // A build that gives births finds each face again in its room.
    LargeArray<Index> rooms_later(gives_births_ ? made_later.size() : 0);
    // The faces that the last stage needs beside those made later: those made in order, and those at the
    // enclosing corners.
    LargeArray<Made> unlisted;
    const bool in_rounds = in_order_ < point_count_;
    for (Index room = 0; room < faces_.size(); ++room) {
        const Face& face = faces_[room];
        if (!face.alive) continue;
        if (!ordered(face)) {
            if (in_rounds) unlisted.push_back(face.corners);
        } else if (made_in_order(face.corners[2])) {
            triangles[place_of_birth(face.birth)] = listed(face.corners);
            if (in_rounds) unlisted.push_back(face.corners);
        } else {
            const Made made = with_maker_last(face.corners);
            const Index place = first_made[group_of(made) + 1]++;
            made_later[place] = made;
            if (gives_births_) rooms_later[place] = room;
        }
    }
    release(marks);
    release(marked_before);
    // The parents' searches need the vertices and the kept stages, no longer the faces, which the build of
    // all the points takes from a trial.
    if (!trial_) release(faces_);
    if (in_rounds) {
        keep_stage(point_count_, [&](const auto& take) {
            for (const Made& face : made_later) take(face);
            for (const Made& face : unlisted) take(face);
        });
        release(unlisted);
    }
    list_copies();
    if (in_rounds) {
        by_number_.resize(point_count_);
        for (Index vertex = 0; vertex < point_count_; ++vertex) by_number_[vertices_[vertex].number] = vertex;
        if (!replacing_.empty()) place_taken_by_walks();
    }

    // The few faces of one point are then compared. A face alone in its group needs no parent. The groups go
    // in the order of the points where that order follows the plan, as along a survey's rows, and else in
    // spatial order: either way each search finds the last one's points still near at hand, and in the first
    // the tree's boxes hold few points younger than its threshold. Within a budget, the groups of the points
    // so far may take as many steps as all were allowed.
    //
    // The fans of many faces go first, within the allowance that the budget starts from. Where every point
    // of a road's cross-sections remade the faces across the gap between the road and its hull, the last
    // one's fan across it goes back through all of theirs: at a million points 201 across, the fan of a
    // single point, 885 faces, took more steps than the budget had left for the whole listing, which then
    // gave up at its end, and the order began again. The order, which remade each of those fans once,
    // costs less; the listing learns it before it spends its steps on the rest. Such a fan's faces go back
    // through every section, each by thousands of steps, where those of the far point's fan in a 0 0 file go
    // back over a few rows: the fans may take no more than `fan_steps` a face.
    std::vector<WithParent> group;
    // The faces made by the point numbered `in_order_` and `point` more.
    const auto made_by = [&](Index point) {
        return std::span(made_later).subspan(first_made[point], first_made[point + 1] - first_made[point]);
    };
    const auto rooms_of = [&](Index point) {
        if (rooms_later.empty()) return std::span<Index>{};
        return std::span(rooms_later).subspan(first_made[point], first_made[point + 1] - first_made[point]);
    };
    std::uint64_t budgeted = allowed.value_or(0);
    const std::uint64_t each = steps_allowed();
    const bool fans_first = allowed && !trial_;
    const std::vector<bool> left_out = of_the_first_ ? reaching_out() : std::vector<bool>{};
    const auto fan = [&](std::span<const Made> faces) { return fans_first && faces.size() >= LARGE_FAN; };
    settled_before_ = signs_settled_exactly();
    // A copy that took an earlier copy's place would have remade every face around the point in order, which
    // the faces that the first points destroyed do not foresee: as many as the point has in the mesh after
    // the copy's round. Among profiles of 10,000 points with one in ten written as 0 0, the far point's fan
    // grows along the first profile to 10,000 faces, and each of its copies remakes it; the listing, given
    // 256 steps a point by the first 1,088 points, gave up, and the call took 0.87 s, against 0.65 s with the
    // listing allowed those faces too. The steps are counted as the faces destroyed are worth.
    std::uint64_t remade = 0;
    try {
        const bool by_numbers = !made_later.empty() && follows_plan();
        // Faces are left out while the first `LEAVING_JUDGED` weighed show that enough of all would be.
        bool leaving = !later_density_.empty();
        std::size_t weighed = 0, left_faces = 0;
        const auto few_left = [&] {
            return static_cast<double>(WORTH_LEFT * left_faces) * static_cast<double>(made_later.size()) <
                   static_cast<double>(later_points_) *
                       static_cast<double>(std::max<std::size_t>(weighed, 1));
        };
        if (fans_first && !made_later.empty()) {
            std::vector<Index> fans;
            std::uint64_t fans_faces = 0;
            for (Index point = 0; in_order_ + point < point_count_; ++point) {
                if (!fan(made_by(point))) continue;
                fans.push_back(point);
                fans_faces += made_by(point).size();
            }
            most_steps_ = std::min(each * budgeted, fan_steps * fans_faces);
            for (const Index point : fans)
                order_group(by_number_[in_order_ + point], made_by(point), rooms_of(point), group);
            // The fans' searches took the points below their late makers into the boxes, which the groups
            // in the order of their points would find far wider than their thresholds ask.
            if (!fans.empty()) boxes_.empty();
        }
        for (Index taken = 0; taken < point_count_ && !made_later.empty(); ++taken) {
            const Index vertex = by_numbers ? by_number_[taken] : taken;
            if (made_in_order(vertex)) continue;
            const Index point = vertices_[vertex].number - in_order_;
            if (!left_out.empty() && left_out[point]) continue;
            if (allowed) {
                if (replaces_copy(vertex)) {
                    const MakerStage made = stage_of(vertex);
                    remade += around(made.stage, made.start).size();
                }
                most_steps_ = each * ++budgeted + STEPS_PER_DESTROYED * remade;
            }
            const auto faces = made_by(point);
            if (faces.size() < 2 || fan(faces)) continue;
            const std::span<Index> rooms = rooms_of(point);
            const std::size_t needed = leaving ? needed_first(faces, rooms) : faces.size();
            if (needed < faces.size()) left_makers_.emplace_back(vertex, needed);
            if (needed >= 2)
                order_group(vertex, faces.first(needed), rooms.first(std::min(needed, rooms.size())), group);
            weighed += leaving ? faces.size() : 0;
            left_faces += faces.size() - needed;
            leaving = leaving && (weighed < LEAVING_JUDGED || !few_left());
        }
        // Where few were left out, the cost of finding them when asked for, and of asking, is not worth it:
        // they are ordered now.
        if (!left_makers_.empty() && few_left()) {
            for (const auto& left : left_makers_) {
                const Index maker = left.first;
                const Index point = vertices_[maker].number - in_order_;
                order_group(maker, made_by(point), rooms_of(point), group);
            }
            left_makers_.clear();
        }
    } catch (const TooSlow&) {
        return std::nullopt;
    }

    // Faces left out are ordered later, by the searches that the rest took.
    if (left_makers_.empty()) {
        walk_blocks_.reset();
        walked_.take_places({}, {});
        release(taken_by_walks_);
        release(taken_below_);
        release_tree();
        release(seen_);
    }
    // What a trial found goes on to the listing of all the points; its mesh, stages and order by number go on
    // to their build.
    if (!trial_) {
        release(stages_);
        release(by_number_);
        parents_.release();
        runs_below_.release();
        descents_.release();
        release(descending_);
        release(stretches_);
    }
    if (gives_births_) {
        give_births(made_later, rooms_later);
        if (!left_makers_.empty()) {
            later_ = std::move(made_later);
            later_rooms_ = std::move(rooms_later);
            later_first_ = std::move(first_made);
        }
        return std::vector<Triangle>{};
    }
    for (const Made& face : made_later) triangles.push_back(listed(face));
    return triangles;
}

/// Puts first the faces of one maker whose order will be asked for, and their rooms with them, and gives how
/// many they are: all but those that the points to come are sure to destroy and that share little room with
/// any other. Their circles are reckoned roughly, which only sets what is ordered now and what later.
std::size_t Triangulation::needed_first(std::span<Made> faces, std::span<Index> rooms) const {
    const std::size_t count = faces.size();
    if (count > LARGE_FAN) return count;
    struct Circle {
        Point centre;
        double radius;
    };
    // A face at an enclosing corner is kept in order. Of the others, first whether any is sure to be
    // destroyed, with no root or quotient: along lines with few points after them, few are. A circle's
    // radius is the product of its face's sides over four times its area.
    const bool all = leaving_ == Leaving::all_it_can;
    // The points to come near the maker, which the faces of a maker's fan reach.
    const double density = later_density_.at(vertices_[faces[0][2]].at);
    if (!(density > 0.0) && !all) return count;
    std::array<bool, LARGE_FAN> sure;
    bool any_sure = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Made& face = faces[i];
        sure[i] = false;
        if (std::ranges::max(face) >= point_count_) continue;
        const Point a = vertices_[face[0]].at, b = vertices_[face[1]].at, c = vertices_[face[2]].at;
        const double twice_area = cross(b - a, c - a);
        sure[i] =
            all || density * std::numbers::pi * dot(b - a, b - a) * dot(c - b, c - b) * dot(a - c, a - c) >=
                       SURELY_DESTROYED * 4.0 * twice_area * twice_area;
        any_sure = any_sure || sure[i];
    }
    if (!any_sure) return count;
    // Only as many as there are faces are written.
    std::array<Circle, LARGE_FAN> circles;
    for (std::size_t i = 0; i < count; ++i) {
        const Made& face = faces[i];
        circles[i] = {{}, INFINITY};
        if (std::ranges::max(face) >= point_count_) continue;
        const Point origin = vertices_[face[2]].at;
        const Point centre = circle_centre(vertices_[face[0]].at - origin, vertices_[face[1]].at - origin);
        const double squared = dot(centre, centre);
        if (std::isfinite(squared)) circles[i] = {centre + origin, std::sqrt(squared)};
    }
    // Whether two circles share little room: their lens is no thicker than their radii less the distance
    // of their centres, nor longer than the smaller one is wide. Compared squared, with no root.
    const auto share_little = [&](const Circle& one, const Circle& other) {
        if (all) return true;
        if (!std::isfinite(other.radius)) return false;
        const double thinnest = SHARED_FEW / (2.0 * density * std::min(one.radius, other.radius));
        const double nearest = one.radius + other.radius - thinnest;
        const Point apart = other.centre - one.centre;
        return nearest <= 0.0 || dot(apart, apart) > nearest * nearest;
    };
    std::array<bool, LARGE_FAN> needed;
    std::size_t needed_count = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bool apart = sure[i];
        for (std::size_t j = 0; j < count && apart; ++j)
            apart = j == i || share_little(circles[i], circles[j]);
        needed[i] = !apart;
        needed_count += needed[i] ? 1 : 0;
    }
    if (needed_count == count) return count;
    std::array<Made, LARGE_FAN> left;
    std::array<Index, LARGE_FAN> left_rooms;
    std::size_t kept = 0, left_count = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (needed[i]) {
            faces[kept] = faces[i];
            rooms[kept++] = rooms[i];
        } else {
            left[left_count] = faces[i];
            left_rooms[left_count++] = rooms[i];
        }
    }
    std::ranges::copy(std::span(left).first(left_count), faces.begin() + static_cast<std::ptrdiff_t>(kept));
    std::ranges::copy(std::span(left_rooms).first(left_count),
                      rooms.begin() + static_cast<std::ptrdiff_t>(kept));
    return kept;
}

/// Gives each face made in the rounds, in the order of the listing, the birth that insertion in order would
/// have given it, after those of the faces made in order, which keep theirs; and turns its corners, with the
/// faces beyond its sides, so that its latest corner, which made it in order, comes last, as a face made in
/// order has it. The rounds put last the point that went in last in their own order.
///
/// The faces are read in their rooms, in the order of the listing, which the cache does not hold: each room
/// is asked for some faces ahead. Found around its maker, face after face, each read waiting for the one
/// before, the faces of 100,000 points nearly all on breaklines took a twentieth of the call.
void Triangulation::give_births(std::span<const Made> listed_later, std::span<const Index> rooms) {
    constexpr std::size_t AHEAD = 16;
    for (std::size_t i = 0; i < listed_later.size(); ++i) {
        if (i + AHEAD < rooms.size()) prefetch(&faces_[rooms[i + AHEAD]], Access::Write);
        Face& face = faces_[rooms[i]];
        face.birth = ++births_;
        const Made& made = listed_later[i];
        const std::size_t first = face.corners[0] == made[0] ? 0 : face.corners[1] == made[0] ? 1 : 2;
        const Face was = face;
        for (std::size_t k = 0; k < 3; ++k) {
            face.corners[k] = was.corners[(first + k) % 3];
            face.beyond[k] = was.beyond[(first + k) % 3];
        }
    }
}

}  // namespace qorv::terrain::detail
