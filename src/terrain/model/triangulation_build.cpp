// The build: the points inserted in their order while that stays quick, then by rounds.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "common/prefetch.hpp"
#include "terrain/coordinates.hpp"
#include "terrain/model/predicates.hpp"
#include "terrain/model/triangulation.hpp"
#include "terrain/model/two_lanes.hpp"

namespace qorv::terrain::detail {
namespace {

/// Left, top and right corner.
std::array<Point, 3> super_triangle(const Box& box) {
    constexpr double reach = 20.0;
    const auto or_one = [](double extent) { return extent == 0.0 ? 1.0 : extent; };
    const Point mid = box.centre();
    // A second round is needed only when the extent is lost in the rounding of the coordinates themselves.
    for (double size = std::max(or_one(box.width()), or_one(box.height()));; size *= 2.0) {
        const Point left{mid.x - reach * size, mid.y - size};
        const Point top{mid.x, mid.y + reach * size};
        const Point right{mid.x + reach * size, mid.y - size};
        for (const Point corner : {left, top, right}) require_coordinates(corner);
        if (left.y < box.min.y && left.x < box.min.x && right.x > box.max.x) return {left, top, right};
    }
}

}  // namespace

Triangulation::Triangulation(std::span<const Point> points, Index in_order, Order order,
                             std::uint64_t allowed, Leaving leaving)
    : point_count_(static_cast<Index>(points.size())),
      vertices_(points.size() + 3),
      faces_(2 * points.size() + 1),
      watched_limit_(allowed),
      leaving_(leaving) {
    const std::vector<Placement> placements = spatial_order(points);
    // Each point's room for two faces shares a cache line; the enclosing face comes last.
    const Index enclosing_face = last_made_ = 2 * point_count_;
    for (Index i = 0; i < point_count_; ++i) vertices_[placements[i].rank] = {points[i], i, enclosing_face};

    const Index left = point_count_, top = left + 1, right = left + 2;
    const std::array<Point, 3> enclosing = super_triangle(*bounds(points));
    for (const Index i : {left, top, right}) vertices_[i] = {enclosing[i - left], i, enclosing_face};
    faces_[enclosing_face] = {{top, left, right}, {NO_INDEX, NO_INDEX, NO_INDEX}, ++births_, true};

    in_order_ = insert_in_order(placements, 0, in_order, order);
    // A trial of the rounds searches the tree in the frame of all the points, which it judges for them all.
    frame_ = lines_frame(points);
    const auto stopped = [&] { return in_order_ < std::min(in_order, point_count_); };
    if (order == Order::judged && stopped()) {
        bool slower = rounds_slower(placements, points);
        // The faces that the first thousand points destroy show the order slow, but not how slow: on a grid
        // whose far point of a 0 0 file reaches across its rows, they destroy half as many a point as those
        // of the rows after, and against them a trial of the rounds on a few rows may keep the order, which
        // took 8 to 15 s at a million points, against 2 to 3 s in rounds. The order then goes on, judged from
        // all the points so far, and the rounds are tried again where it is slow.
        if (slower && in_order_ < LEAST_JUDGED) {
            in_order_ = insert_in_order(placements, in_order_, in_order, order, LEAST_JUDGED);
            slower = stopped() && rounds_slower(placements, points);
        }
        // The order goes on, watched as after a listing that gave up, if more loosely: a trial judges the
        // points to come by those so far.
        if (slower) {
            watched_limit_ = CLEARLY_MORE * steps_allowed();
            // Lines longer than the points judged, followed by points apart, are judged again where the order
            // stops, along the second line, where their fans show: a million points, half on lines at 0.1 m
            // 10,000 points long, had gone in by rounds from the 10,880th on, scattered ones too, in 16.6 s.
            // Once the next line begins, a burst stops the order as it stops a judged one: along breaklines
            // at 0.05 m, 6,325 points each and 21 m apart, with 5 % of the points scattered after them, the
            // watched order had gone on 780 points into the second line, each remaking a fan of some 1,650
            // faces across the first. Along the first line, whose own fans grow where it bends, a burst would
            // hand the rounds a line that they list more slowly than the order takes it.
            const Index bursts_from =
                lines_in_rounds_ == 0 && lines_end_ != NO_INDEX ? next_line(points, lines_end_) : NO_INDEX;
            in_order_ = insert_in_order(placements, in_order_, in_order, Order::watched,
                                        LEAST_JUDGED / CLEARLY_MORE, bursts_from);
            if (const Index end = stopped() && lines_in_rounds_ == 0 ? end_of_lines(points) : NO_INDEX;
                end != NO_INDEX) {
                take_lines_in_rounds(placements, points, end);
                if (lines_in_rounds_ != 0)
                    in_order_ = insert_in_order(placements, in_order_, in_order, Order::watched);
            }
        }
    }
    settle_standing();
    if (in_order_ == point_count_ || listed_by_trial_) return;
    insert_in_rounds();
}

/// A trial of the rounds on the first of the points, which takes the mesh of those that went in in order from
/// the main build, `placed` as it placed them, in its enclosing triangle, and goes on from there. One that
/// gives births takes the first points along lines, and hands nothing on but its mesh.
Triangulation::Triangulation(const Triangulation& main, std::span<const Placement> placed,
                             std::span<const Point> points, bool gives_births)
    : point_count_(static_cast<Index>(points.size())),
      vertices_(points.size() + 3),
      faces_(2 * points.size() + 1),
      in_order_(main.in_order_),
      destroyed_(main.destroyed_),
      lately_(main.lately_),
      destroyed_lately_(main.destroyed_lately_),
      trial_(true),
      of_the_first_(points.size() < main.point_count_ && !gives_births),
      gives_births_(gives_births),
      remembered_below_(of_the_first_ ? point_count_ : 0),
      frame_(main.frame_) {
    // A trial of all the points places them as the main build did, and the build of the lines in the same
    // order: ranked again on their own, nearly all of 100,000 points on breaklines took a fortieth of the
    // call more.
    const bool all = points.size() == main.point_count_;
    std::vector<Placement> own;
    if (!all) own = gives_births ? first_placed(placed, point_count_) : spatial_order(points);
    const std::span<const Placement> placements = all ? placed : std::span<const Placement>(own);
    for (Index i = 0; i < point_count_; ++i) vertices_[placements[i].rank] = {points[i], i, 2 * point_count_};
    for (Index corner = point_count_; corner < point_count_ + 3; ++corner)
        vertices_[corner] = {main.vertices_[main.point_count_ + (corner - point_count_)].at, corner,
                             NO_INDEX};
    take_mesh(
        main, in_order_, [&](Index number) { return placed[number].rank; },
        [&](Index vertex) { return same_vertex(main, vertex, placements); });
    if (of_the_first_) all_points_ = std::span(main.vertices_).first(main.point_count_);
    insert_in_rounds();
}

/// Takes the mesh of `other`, a build of the same first points, as far as it holds the points numbered below
/// `count`, whose vertices there `vertex_there` gives by number: their faces, which lie in their rooms, the
/// enclosing face, and the later copies found among them. Of each vertex there, `vertex_here` gives the one
/// here. A room that holds no face there holds none here.
template <class VertexThere, class VertexHere>
void Triangulation::take_mesh(const Triangulation& other, Index count, VertexThere vertex_there,
                              VertexHere vertex_here) {
    const auto vertex_of = [&](Index vertex) { return vertex == NO_INDEX ? NO_INDEX : vertex_here(vertex); };
    const auto room_of = [&](Index face) {
        return face == NO_INDEX ? NO_INDEX : room_here(other, face, vertex_of);
    };
    const auto take_face = [&](Index room) {
        const Face& face = other.faces_[room];
        Face& taken = faces_[room_of(room)];
        taken = face;
        if (!face.alive) return;
        for (Index& corner : taken.corners) corner = vertex_of(corner);
        for (Index& beyond : taken.beyond) beyond = room_of(beyond);
    };
    for (Index corner = 0; corner < 3; ++corner)
        vertices_[point_count_ + corner].face = room_of(other.vertices_[other.point_count_ + corner].face);
    for (Index number = 0; number < count; ++number) {
        const Index vertex = vertex_there(number), here = vertex_of(vertex);
        vertices_[here].face = room_of(other.vertices_[vertex].face);
        take_face(2 * vertex);
        take_face(2 * vertex + 1);
        if (!other.later_copies_.empty() && other.later_copies_[vertex] != NO_INDEX)
            later_copy(here) = vertex_of(other.later_copies_[vertex]);
    }
    take_face(2 * other.point_count_);
    last_made_ = room_of(other.last_made_);
    births_ = std::max(births_, other.births_);
}

/// Whether the rounds would take longer than the order, as their listing shows on the points so far and
/// three times as many again, or on all of them where those are a third of them or more. Where the points to
/// come do not follow lines, no trial is needed: the rounds spare the fans that points along lines remake in
/// order, and a scattered point, quick in order, costs three to four times as much in them. A trial that took
/// all the points has found their list, which is kept; one that took the first of them has found what the
/// listing of all of them asks of those first ones.
bool Triangulation::rounds_slower(std::span<const Placement> placements, std::span<const Point> points) {
    // Lines with points apart after them are judged past the first line, at `LEAST_JUDGED` points or where a
    // burst shows the fans of the second: where the order is slow along them, the lines go in by rounds and
    // the rest in order, else all in order. The points apart cost far more in rounds: 90 % of 10^5 points on
    // breaklines at 1 m, then scattered, took 0.14 s in rounds, 0.08 s in order. Where fewer than
    // `LEAST_JUDGED` points lie apart after the lines, and the lines keep their order, the trial judges the
    // lines as it would lines to the end: all but 619 of 100,000 points on lines at 0.5 m, 2 m apart, took
    // 0.15 s in order, 0.10 s in rounds.
    lines_end_ = end_of_lines(points);
    if (const Index end = lines_end_; end != NO_INDEX) {
        if (in_order_ < LEAST_JUDGED && !burst(destroyed_lately_, lately_)) return true;
        take_lines_in_rounds(placements, points, end);
        if (lines_in_rounds_ != 0 || points.size() - end >= LEAST_JUDGED) return true;
    }
    if (!rest_follows_lines(points)) return true;
    const std::size_t first = TRIED * in_order_;
    const std::size_t tried = WHOLE_FROM_ONE_IN * first >= points.size() ? points.size() : first;
    Triangulation trial(*this, placements, points.first(tried));
    auto listed = trial.listed(ALLOWED_IN_TRIAL);
    if (!listed) return true;
    if (tried == points.size()) {
        listed_by_trial_ = std::move(listed);
    } else {
        const VerticesHere here = vertices_here(trial, placements);
        take_found(trial, here);
        take_rounds(trial, here);
    }
    return false;
}

/// Takes the mesh that the trial's rounds left, which is the one that insertion in input order has after its
/// points, with the rounds' stages: the build goes on from there, past the rounds that the trial went
/// through. The births of the faces that the rounds start from are this build's own, kept first.
void Triangulation::take_rounds(Triangulation& trial, const VerticesHere& here) {
    keep_births();
    take_mesh(
        trial, trial.point_count_, [&](Index number) { return trial.by_number_[number]; },
        [&](Index vertex) { return here[vertex]; });
    round_ends_ = trial.round_ends_;
    for (Stage& stage : trial.stages_) {
        for (const Index begin : stage.begins) {
            if (begin == NO_INDEX) continue;
            for (Index& neighbour : std::span(stage.lists).subspan(begin + 1, stage.lists[begin]))
                neighbour = here[neighbour];
        }
        stages_.push_back(std::move(stage));
    }
}

/// Takes over the parents and the runs below that a trial's listing found, each a fact about the points
/// older than a face's maker, which the trial shares: the listing of all the points then finds them again
/// for none of the faces that the trial's points made. The trial numbers its vertices by its own spatial
/// order, this build by that of all the points; `here` turns the one into the other. A run of copies is left
/// out: it is found from the finished mesh, which the trial's is not.
void Triangulation::take_found(const Triangulation& trial, const VerticesHere& here) {
    const auto vertex_of = [&](Index vertex) { return vertex == NO_INDEX ? NO_INDEX : here[vertex]; };
    const auto made_of = [&](const Made& face) {
        return Made{vertex_of(face[0]), vertex_of(face[1]), vertex_of(face[2])};
    };
    parents_.reserve(trial.parents_.size());
    runs_below_.reserve(trial.runs_below_.size());
    trial.parents_.each([&](const Made& face, const Made& parent) {
        parents_.find_or_make(made_of(face), [&] { return made_of(parent); });
    });
    trial.runs_below_.each([&](const Made& face, const Run& run) {
        if (trial.replaces_copy(face[2])) return;
        runs_below_.find_or_make(made_of(face), [&] {
            return Run{run.first, vertex_of(run.then), run.stretches};
        });
    });
    stretches_ = trial.stretches_;
    remembered_below_ = trial.point_count_;
}

/// Whether most of the points still to go in follow lines, as rows, scan lines, contours and breaklines do:
/// whether, of points taken evenly among them, three in four lie within a few spacings of one of the three
/// points before them, the spacing being that of as many points spread evenly over the site. Copies of a
/// point, as missing points written as 0 0, count as near. Where a quarter lie apart, as breaklines followed
/// by scattered points, insertion in order stays the quicker for all of them: with as many as seven in ten
/// points along the lines, a million took 3.3 s in order against 4.4 s in rounds. The lines alone may still
/// go in by rounds first.
bool Triangulation::rest_follows_lines(std::span<const Point> points) const {
    constexpr std::size_t TAKEN = 4096;
    const double reach = line_reach(points);
    const std::size_t stride = std::max<std::size_t>(1, (points.size() - in_order_) / TAKEN);
    std::size_t taken = 0, near = 0;
    for (std::size_t i = in_order_ + BEFORE; i < points.size(); i += stride) {
        ++taken;
        if (near_one_before(points, i, reach)) ++near;
    }
    return 4 * near >= 3 * taken;
}

/// A few spacings of as many points spread evenly over the site: that of nearly all of them, as some taken
/// evenly show, the furthest hundredth of those on either side of each axis left out. A few points far off
/// would set the site's box, as three written as 0 0 at the end of a file of breaklines and scattered points
/// among national grid coordinates, and a reach of kilometres, within which every point lies near the one
/// before: such a file had gone in by rounds from the 4,096th point on, 1.21 s where it takes 0.17 s without
/// them.
double Triangulation::line_reach(std::span<const Point> points) const {
    constexpr double SPACINGS = 4.0;
    constexpr std::size_t TAKEN = 4096, LEFT_OUT = 100;
    const std::size_t stride = std::max<std::size_t>(1, points.size() / TAKEN);
    std::array<std::vector<double>, 2> places;
    for (std::size_t i = 0; i < points.size(); i += stride) {
        places[0].push_back(points[i].x);
        places[1].push_back(points[i].y);
    }
    const auto spread = [](std::vector<double>& values) {
        const std::size_t off = values.size() / LEFT_OUT;
        const auto low = values.begin() + static_cast<std::ptrdiff_t>(off);
        const auto high = values.end() - 1 - static_cast<std::ptrdiff_t>(off);
        std::ranges::nth_element(values, low);
        const double least = *low;
        std::ranges::nth_element(values, high);
        return *high - least;
    };
    const double width = spread(places[0]), height = spread(places[1]);
    const auto count = static_cast<double>(points.size());
    // A site of one line has no area.
    const double spacing = std::max(std::sqrt(width * height / count), std::max(width, height) / count);
    return SPACINGS * spacing;
}

/// How densely the points lie over their box, by cells of some 16 points each on average.
Triangulation::Density Triangulation::density_of(std::span<const Point> points) {
    constexpr double PER_CELL = 16.0;
    constexpr std::size_t MOST_ACROSS = 512;
    Density density;
    const std::optional<Box> box = bounds(points);
    if (!box || !(box->width() > 0.0) || !(box->height() > 0.0)) return density;
    const auto across = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::sqrt(static_cast<double>(points.size()) / PER_CELL)), 1, MOST_ACROSS);
    density.low = box->min;
    density.across = across;
    // A little wider than the box, so that its far edge falls in the last cells.
    density.cell_width = box->width() * (1.0 + 1e-9) / static_cast<double>(across);
    density.cell_height = box->height() * (1.0 + 1e-9) / static_cast<double>(across);
    std::vector<double> counts(across * across, 0.0);
    for (const Point& point : points) {
        const auto column =
            std::min(across - 1, static_cast<std::size_t>((point.x - box->min.x) / density.cell_width));
        const auto row =
            std::min(across - 1, static_cast<std::size_t>((point.y - box->min.y) / density.cell_height));
        counts[row * across + column] += 1.0;
    }
    const double area = density.cell_width * density.cell_height;
    for (double& count : counts) count /= area;
    density.per_area = std::move(counts);
    return density;
}

bool Triangulation::near_one_before(std::span<const Point> points, std::size_t i, double reach) {
    // Squared, which spares the library's careful root: the files whose points are judged so run to millions.
    const auto within_reach = [&](const Point& before) {
        const Point off = points[i] - before;
        return dot(off, off) <= reach * reach;
    };
    return std::ranges::any_of(points.subspan(i - BEFORE, BEFORE), within_reach);
}

/// Where the points to come follow lines as far as some point, and from there on three in four or more lie
/// apart, as breaklines followed by scattered points: that point, if the lines hold at least `LEAST_JUDGED`
/// points and the rest at least `LEAST_APART`, else NO_INDEX. Among points written as 0 0, spread all through
/// a file, the last few lie apart. It parts them where the most points lie on their own side: near one of the
/// points before them up to it, apart after it. In order, each point of a line remakes a fan back along the
/// line before, which the rounds spare; a scattered point costs three to four times as much in them.
Index Triangulation::end_of_lines(std::span<const Point> points) const {
    const std::size_t first = in_order_ + BEFORE, count = points.size();
    if (first >= count) return NO_INDEX;
    const double reach = line_reach(points);
    // Where the last points follow lines, as along nearly every survey, no others are judged: the latest
    // `LEAST_JUDGED` of them, and within those the latest `LEAST_APART`, which a few hundred points apart at
    // the end fill.
    const std::size_t judged_from = std::max(first, count - std::min<std::size_t>(count, LEAST_JUDGED));
    const std::size_t apart_from = std::max(first, count - std::min<std::size_t>(count, LEAST_APART));
    std::size_t near_judged = 0, near_apart = 0;
    for (std::size_t i = judged_from; i < count; ++i) {
        if (!near_one_before(points, i, reach)) continue;
        ++near_judged;
        if (i >= apart_from) ++near_apart;
    }
    if (4 * near_judged >= 3 * (count - judged_from) && 4 * near_apart >= 3 * (count - apart_from))
        return NO_INDEX;
    std::vector<std::uint8_t> near(count - first);
    for (std::size_t i = first; i < count; ++i) near[i - first] = near_one_before(points, i, reach) ? 1 : 0;
    const auto near_in_all = static_cast<std::size_t>(std::count(near.begin(), near.end(), 1));
    // Of each place to part them, the points before it that lie near and those after it that lie apart.
    std::size_t near_before = 0, best = first, near_before_best = 0;
    std::size_t best_on_their_side = count - first - near_in_all;
    for (std::size_t i = first; i < count; ++i) {
        near_before += near[i - first];
        const std::size_t on_their_side = near_before + (count - i - 1) - (near_in_all - near_before);
        if (on_their_side > best_on_their_side) {
            best = i + 1;
            best_on_their_side = on_their_side;
            near_before_best = near_before;
        }
    }
    const std::size_t before = best - first, after = count - best;
    const bool lines_before = 4 * near_before_best >= 3 * before;
    const bool apart_after = 4 * (near_in_all - near_before_best) < 3 * after;
    const bool both_many = best - in_order_ >= LEAST_JUDGED && after >= LEAST_APART;
    return both_many && lines_before && apart_after ? static_cast<Index>(best) : NO_INDEX;
}

/// Where the next line begins among the points to come up to `end`: the first of them that lies near none of
/// the points before it, or `end`.
Index Triangulation::next_line(std::span<const Point> points, Index end) const {
    const double reach = line_reach(points);
    Index first = std::max<Index>(in_order_, BEFORE);
    while (first < end && near_one_before(points, first, reach)) ++first;
    return first;
}

/// Where the first of the points to come follow lines and the rest lie apart, the lines go in by rounds in a
/// build of their own, whose listing gives each face of their mesh the birth that insertion in order would
/// have given it, within the steps that a trial of the rounds may take; this build takes that mesh, and the
/// rest go on from it in order; `end` is where the lines end. Half the points on breaklines
/// at 0.3 m, then as many scattered, took 0.20 s at 100,000 points in order and 0.41 s all in rounds; so,
/// 0.08 s. It is judged once the order has gone on to `LEAST_JUDGED` points, past the first line, by the
/// latest of them, and where lines are longer than that, again where the watched order stops along the
/// second: the lines go in by rounds where their faces destroyed in order are worth more steps a
/// point than the listing may take at least, `MOST_SEARCHED`. At 0.3 m the order destroyed 229 to 385 faces
/// a point, and the rounds took a third to a half of its time; along lines at 1 m, 53 to 148, and the rounds
/// took from 0.75 times as long where the order destroyed the most to 1.5 times where it destroyed the
/// fewest.
void Triangulation::take_lines_in_rounds(std::span<const Placement> placements, std::span<const Point> points,
                                         Index end) {
    if (STEPS_PER_DESTROYED * destroyed_lately_ <= MOST_SEARCHED * std::uint64_t{lately_}) return;
    // On the stack, as the trials are: kept on the heap from the start, at 100,000 points nearly all on
    // breaklines its own block of the heap had the call take 5 % longer, run after run.
    Triangulation built(*this, placements, points.first(end), true);
    built.later_density_ = density_of(points.subspan(end));
    built.leaving_ = leaving_;
    built.later_points_ = static_cast<Index>(points.size()) - end;
    if (!built.listed(ALLOWED_IN_TRIAL)) return;
    VerticesHere here = vertices_here(built, placements);
    take_mesh(
        built, end, [&](Index number) { return built.by_number_[number]; },
        [&](Index vertex) { return here[vertex]; });
    lines_from_ = in_order_;
    lines_in_rounds_ = end;
    in_order_ = end;
    if (built.left_makers_.empty()) return;
    // The build of the lines is kept to order the faces it left out.
    in_lines_.assign(point_count_ + 3, NO_INDEX);
    for (Index vertex = 0; vertex < here.size(); ++vertex) in_lines_[here[vertex]] = vertex;
    left_from_.assign(point_count_ + 3, NONE_LEFT);
    leaving_makers_.assign((point_count_ + 3) / 64 + 1, 0);
    for (const auto& [maker, ordered] : built.left_makers_) {
        // The faces ordered took the first births of their maker's stretch.
        left_from_[here[maker]] = built.first_birth(built.made_later_by(maker).rooms) + ordered;
        leaving_makers_[here[maker] / 64] |= std::uint64_t{1} << here[maker] % 64;
    }
    lines_here_ = std::move(here);
    lines_ = std::make_unique<Triangulation>(std::move(built));
}

/// Inserts the points from `from` on in their order, in batches each read ahead while the one before goes
/// in, no further than `most`, and where the order is judged, as long as that stays quick, judged from
/// `judged_from` points on where they destroy four times as many faces a point as it may. A burst ends a
/// judged order from `BURSTS_FROM` points on, and a watched one from `bursts_from`. Gives how far it went.
Index Triangulation::insert_in_order(std::span<const Placement> placements, Index from, Index most,
                                     Order order, Index judged_from, Index bursts_from) {
    if (order == Order::judged) bursts_from = BURSTS_FROM;
    const Index end = std::min(most, point_count_);
    const auto batch_from = [&](Index first) {
        return placements.subspan(first, std::min<std::size_t>(BATCH, end - first));
    };
    // The batch going in, and the next one, read ahead meanwhile.
    std::array<Ahead, 2> aheads;
    Ahead* ahead = &aheads[0];
    Ahead* following = &aheads[1];
    ahead->batch = batch_from(from);
    while (read_ahead(*ahead, from)) {
    }
    Index done = from;
    // Of the latest batches, where each began and the faces destroyed before it.
    std::array<std::pair<Index, std::uint64_t>, LATELY / BATCH> began;
    began.fill({from, destroyed_});
    std::size_t batches = 0;
    while (done < end) {
        if (order == Order::judged && order_slow(done, destroyed_, judged_from)) break;
        if (const auto [since, before] = began[batches % began.size()];
            order == Order::watched && done - since >= LATELY &&
            destroyed_ - before > watched_limit_ * (done - since))
            break;
        began[batches++ % began.size()] = {done, destroyed_};
        const std::span<const Placement> batch = ahead->batch;
        const Index next = done + static_cast<Index>(batch.size());
        *following = {};
        following->batch = batch_from(next);
        std::uint64_t destroyed_before = destroyed_;
        // Of the points since the last burst's check, those that destroyed more than a burst's share each,
        // and the faces they destroyed.
        Index heavy = 0;
        std::uint64_t destroyed_by_heavy = 0;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (i % PACE == 0) read_ahead(*following, done + static_cast<Index>(i));
            // Without a start, or with one that an earlier point destroyed, the walk starts from the
            // neighbour's face.
            const auto [vertex, neighbour] = batch[i];
            const auto [face, birth] = ahead->starts[i];
            const bool kept = face != NO_INDEX && faces_[face].alive && faces_[face].birth == birth;
            const Index start = kept ? face : vertices_[kept_copy(neighbour)].face;
            dig_cavity(vertex, walk_to(vertex, start));
            destroyed_ += in_cavity_;
            if (in_cavity_ > MOST_IN_BURST) {
                ++heavy;
                destroyed_by_heavy += in_cavity_;
            }
            fill_cavity(vertex);
            if ((i + 1) % BURST != 0) continue;
            const Index taken = done + static_cast<Index>(i + 1);
            if (taken >= bursts_from && burst(destroyed_ - destroyed_before, BURST)) {
                // The burst ends the order at once, and its points that destroyed more than a burst's share
                // tell what the points to come would cost in it. The read-ahead of the next batch is left
                // unused.
                lately_ = heavy;
                destroyed_lately_ = destroyed_by_heavy;
                return taken;
            }
            destroyed_before = destroyed_;
            heavy = 0;
            destroyed_by_heavy = 0;
        }
        while (read_ahead(*following, next)) {
        }
        std::swap(ahead, following);
        done = next;
    }
    // The latest quarter tells instead where it destroyed more than twice as many a point, as where a scan
    // line begins after a first one that destroyed few. Along lines of 10,000 points with 0.01 mm of noise,
    // each point of a line remakes a fan back along the line before: the latest 256 points, all but 16 of
    // them on the second line, destroyed 397 faces a point, the latest 1,024 101, which held the trial of the
    // rounds to too few steps; the rounds take a third of the order's time.
    const auto [since, destroyed_before] = began[batches % began.size()];
    const auto [quarter_since, quarter_before] = began[(batches + 3 * began.size() / 4) % began.size()];
    lately_ = done - since;
    destroyed_lately_ = destroyed_ - destroyed_before;
    const Index quarter = done - quarter_since;
    const std::uint64_t destroyed_in_quarter = destroyed_ - quarter_before;
    if (quarter > 0 && destroyed_in_quarter * lately_ > 2 * destroyed_lately_ * quarter) {
        lately_ = quarter;
        destroyed_lately_ = destroyed_in_quarter;
    }
    return done;
}

/// The rest, by rounds of their numbers that double in size, each round in spatial order, so that no step
/// starts far from the last one. After each round the mesh is the one that insertion in input order has at
/// that point, whatever the order inside the round; its neighbours are kept for the list, and the births of
/// the faces that the points in order left.
void Triangulation::insert_in_rounds() {
    // A build that took a trial's mesh goes on after the trial's rounds.
    const std::size_t taken = round_ends_.size();
    if (taken == 0) keep_births();
    inserting_in_order_ = false;
    for (Index end = taken == 0 ? in_order_ : round_ends_.back(); end < point_count_;) {
        end = std::min(point_count_, std::max(2 * end, end + FIRST_ROUND));
        round_ends_.push_back(end);
    }
    // The points by round, those that went in in order first, as a round of their own.
    std::vector<Index> by_round(point_count_);
    std::vector<Index> place(round_ends_.size() + 2, 0);
    const auto round_from_order = [&](Index vertex) {
        return vertices_[vertex].number < in_order_ ? 0 : round_of(vertex) + 1;
    };
    for (Index vertex = 0; vertex < point_count_; ++vertex) ++place[round_from_order(vertex) + 1];
    std::partial_sum(place.begin(), place.end(), place.begin());
    const std::vector<Index> begins(place.begin() + 1, place.end());
    for (Index vertex = 0; vertex < point_count_; ++vertex)
        by_round[place[round_from_order(vertex)]++] = vertex;

    std::vector<Index> order;
    for (std::size_t round = taken; round < round_ends_.size(); ++round) {
        // A sample of the round first, spread over the whole of it: a later point then never meets a long
        // bare edge of what is done, whose fan of thin faces to a far corner a point beyond it would remake.
        // The sample is sampled so in its turn, and so on: each level takes every `SAMPLED`-th point of the
        // next, and a point of a level goes in between two of the level before, where the fans to a line
        // beside reach no further than those two. Along profiles 10 m apart with a point every 0.1 m, the
        // points filling in between those of a single sample 3.2 m apart each destroyed 62 faces, remaking
        // the fan to the profile beside that the point before them had made; in levels, 16. Levels a 16th of
        // the next, in place of a 32nd, take 0.1 to 3.5 % fewer instructions on every kind of survey that
        // goes in by rounds, the most along profiles and breaklines, and miss the cache no more often. The
        // rest follow in spatial order, each a short walk from the one before. Samples that only grew thicker
        // in turn would each walk as far as their spacing, and along a scan line each point of a sample would
        // remake a fan to the line below as far as the next: a million points in 1 mm rows took 1.56 s in
        // place of 1.38 s.
        const auto members = std::span(by_round).subspan(begins[round], begins[round + 1] - begins[round]);
        order.clear();
        std::size_t spacing = 1;
        while (spacing * SAMPLED < members.size()) spacing *= SAMPLED;
        for (std::size_t i = 0; i < members.size(); i += spacing) order.push_back(members[i]);
        for (; spacing > 1; spacing /= SAMPLED) {
            for (std::size_t i = 0; i < members.size(); i += spacing / SAMPLED) {
                if (i % spacing != 0) order.push_back(members[i]);
            }
        }
        for (const Index vertex : order) {
            const Index found = walk_to(vertex, last_made_);
            if (!circle_holds(faces_[found], vertex)) {
                // A later copy of the point stands at a corner of the face, and keeps its place. The next
                // walk starts here, where the next point, in spatial order, most likely is.
                later_copy(vertex) = copied_corner(faces_[found], vertex);
                last_made_ = found;
                continue;
            }
            dig_cavity(vertex, found);
            fill_cavity(vertex);
        }
        // The last stage is the finished mesh, kept once its faces are listed and freed. The faces lie in the
        // rooms of the points that went in so far, and in that of the enclosing one.
        if (round + 1 < round_ends_.size()) {
            keep_stage(round_ends_[round], [&](const auto& take) {
                const auto keep = [&](const Face& face) {
                    if (face.alive) take(face.corners);
                };
                for (const Index vertex : std::span(by_round).first(begins[round + 1])) {
                    keep(faces_[2 * vertex]);
                    keep(faces_[2 * vertex + 1]);
                }
                keep(faces_[2 * point_count_]);
            });
        }
    }
}

void Triangulation::ask_for_corners(const Face& face) const {
    for (const Index corner : face.corners) prefetch(&vertices_[corner]);
}

/// Changes nothing; takes the next stage of a read-ahead, and gives whether another follows. Only points
/// whose neighbour is numbered below `inserted` get a start; any other starts from its neighbour's face once
/// that is in. A start is a face that stood when it was found, which the insertion checks: the mesh may
/// change between the stages.
bool Triangulation::read_ahead(Ahead& ahead, Index inserted) const {
    const auto& batch = ahead.batch;
    auto& starts = ahead.starts;
    // The corners of a face less the point.
    const auto seen_from = [&](const Face& face, std::size_t point) {
        const Point p = vertices_[batch[point].rank].at;
        return std::array{corner(face, 0) - p, corner(face, 1) - p, corner(face, 2) - p};
    };
    const std::size_t stage = ahead.stage++;
    if (stage == 0) {
        // With the point, the line that holds its room for two faces, which it will write.
        for (const auto [vertex, neighbour] : batch) {
            prefetch(&vertices_[vertex]);
            prefetch(&vertices_[neighbour]);
            prefetch(&faces_[2 * vertex], Access::Write);
        }
    } else if (stage == 1) {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const Vertex& neighbour = vertices_[batch[i].neighbour];
            starts[i] = {};
            if (neighbour.number < inserted) {
                starts[i].face = neighbour.face;
                prefetch(&faces_[neighbour.face]);
                ahead.walking[ahead.walkers++] = i;
            }
        }
        ahead.moving = ahead.walking;
        ahead.still_moving = ahead.walkers;
    } else if (stage < AROUND) {
        const auto moving = std::span(ahead.moving).first(ahead.still_moving);
        if ((stage - WALK) % 2 == 0) {
            for (const std::size_t point : moving) ask_for_corners(faces_[starts[point].face]);
        } else {
            std::size_t kept = 0;
            for (const std::size_t point : moving) {
                Index& reached = starts[point].face;
                const Face& face = faces_[reached];
                const auto [a, b, c] = seen_from(face, point);
                // Across the first side that the point lies beyond, if any; chosen without a branch, which
                // would be guessed wrong and hold up the other walks.
                const unsigned beyond = unsigned{cross(a, b) < 0.0} | unsigned{cross(b, c) < 0.0} << 1 |
                                        unsigned{cross(c, a) < 0.0} << 2 | 8u;
                const auto side = static_cast<std::size_t>(std::countr_zero(beyond));
                const Index other = side < 3 ? face.beyond[side] : NO_INDEX;
                reached = other == NO_INDEX ? reached : other;
                prefetch(&faces_[reached]);
                ahead.moving[kept] = point;
                kept += other != NO_INDEX;
            }
            ahead.still_moving = kept;
            if (kept == 0) ahead.stage = AROUND;
        }
    } else if (stage == AROUND) {
        // The faces around each start, then those beyond each that the point's circle test takes in.
        for (const std::size_t point : std::span(ahead.walking).first(ahead.walkers)) {
            const Face& face = faces_[starts[point].face];
            starts[point].birth = face.birth;
            for (const Index other : face.beyond) {
                if (other == NO_INDEX) continue;
                prefetch(&faces_[other]);
                ahead.rings[0][ahead.in_ring++] = {point, other, starts[point].face};
            }
        }
    } else {
        const std::size_t round = (stage - AROUND - 1) / 2;
        const auto ring = std::span(ahead.rings[round % 2]).first(ahead.in_ring);
        if ((stage - AROUND - 1) % 2 == 0) {
            for (const auto& reached : ring) ask_for_corners(faces_[reached.face]);
        } else {
            auto& next_ring = ahead.rings[(round + 1) % 2];
            ahead.in_ring = 0;
            for (const auto [point, reached, from] : ring) {
                const Face& face = faces_[reached];
                const auto [a, b, c] = seen_from(face, point);
                if (rounded_in_circle(a, b, c) < 0.0) continue;
                for (const Index other : face.beyond) {
                    if (other == NO_INDEX || other == from || ahead.in_ring == MOST_IN_RING) continue;
                    prefetch(&faces_[other]);
                    next_ring[ahead.in_ring++] = {point, other, reached};
                }
            }
        }
        if (ahead.in_ring == 0) ahead.stage = STAGES;
    }
    return ahead.stage < STAGES;
}

/// Finds a face whose circle holds the vertex, or else the face whose closure does, which has an equal later
/// point at a corner. A face that the point lies beyond one side of is left across that side; that never
/// makes the walk loop, since the mesh is a Delaunay one. A start whose face has gone, as that of a replaced
/// copy, gives way to the latest point's.
Index Triangulation::walk_to(Index vertex, Index start) const {
    const Point p = vertices_[vertex].at;
    Index current = faces_[start].alive ? start : last_made_;
    for (Index previous = current; !circle_holds(faces_[current], vertex);) {
        const Face& face = faces_[current];
        // On a corner, the point lies beyond no side.
        if (copied_corner(face, vertex) != NO_INDEX) break;
        std::size_t side = 0;
        while (side < 3 && (face.beyond[side] == previous ||
                            orientation(corner(face, side), corner(face, next(side)), p) >= 0)) {
            ++side;
        }
        if (side == 3) break;
        previous = std::exchange(current, face.beyond[side]);
    }
    return current;
}

/// Floods from `first` over the faces whose circles hold the vertex. With exact signs these are connected,
/// and the vertex sees the whole of their rim. Depth first, so that a fan is followed to its end before the
/// flood turns back. The faces still standing beyond a face are tested before any is taken, two of them
/// together: along a fan, one is the fan's next face and the other lies beyond the rim. A million points of
/// a road's cross-sections, whose points remake long fans in order, take 2 % less time so. The lists are
/// written through plain pointers, with room made before each face for the three sides or faces that it
/// may add: a vector's own push stores its new end, which the tests after it read again, and those points
/// took 4 to 5 % less time again.
void Triangulation::dig_cavity(Index vertex, Index first) {
    Face* const faces = faces_.data();
    Index *cavity = nullptr, *flood = nullptr;
    Rim* rim = nullptr;
    std::size_t in_cavity = 0, in_rim = 0, on_flood = 0, room = 0;
    // The lists only grow, from room for most cavities. The cavity keeps room for the two faces that the
    // filling may add.
    const auto make_room = [&](std::size_t least) {
        cavity_.resize(std::max(cavity_.size(), least));
        flood_.resize(std::max(flood_.size(), least));
        rim_.resize(std::max(rim_.size(), least));
        room = std::min({cavity_.size(), flood_.size(), rim_.size()});
        cavity = cavity_.data();
        flood = flood_.data();
        rim = rim_.data();
    };
    constexpr std::size_t MOST_ADDED = 3 + 2;
    make_room(1024);
    cavity[in_cavity++] = first;
    flood[on_flood++] = first;
    faces[first].alive = false;
    const Point p = vertices_[vertex].at;
    const TwoLanes px(p.x), py(p.y);
    while (on_flood != 0) {
        const Index flooded = flood[--on_flood];
        const Face& face = faces[flooded];
        // The sides with a face beyond still standing, and whether its circle holds the vertex.
        std::array<Index, 3> standing;
        std::size_t count = 0;
        for (std::size_t side = 0; side < 3; ++side) {
            const Index other = face.beyond[side];
            if (other != NO_INDEX && faces[other].alive) standing[count++] = static_cast<Index>(side);
        }
        std::array<bool, 3> holds{};
        const auto beyond = [&](std::size_t i) -> const Face& { return faces[face.beyond[standing[i]]]; };
        if (count >= 2) {
            const Face& one = beyond(0);
            const Face& other = beyond(1);
            const Point a = corner(one, 0), b = corner(one, 1), c = corner(one, 2);
            const Point d = corner(other, 0), e = corner(other, 1), f = corner(other, 2);
            const auto [settled, inside] = detail::filtered_in_circles(
                TwoLanes(a.x, d.x) - px, TwoLanes(a.y, d.y) - py, TwoLanes(b.x, e.x) - px,
                TwoLanes(b.y, e.y) - py, TwoLanes(c.x, f.x) - px, TwoLanes(c.y, f.y) - py);
            holds[standing[0]] = (settled & 1) != 0 ? (inside & 1) != 0 : circle_holds_settled(one, vertex);
            holds[standing[1]] = (settled & 2) != 0 ? (inside & 2) != 0 : circle_holds_settled(other, vertex);
            if (count == 3) holds[standing[2]] = circle_holds(beyond(2), vertex, p);
        } else if (count == 1) {
            holds[standing[0]] = circle_holds(beyond(0), vertex, p);
        }
        if (std::max(in_cavity, in_rim) + MOST_ADDED > room) make_room(2 * room);
        for (std::size_t side = 0; side < 3; ++side) {
            const Index other = face.beyond[side];
            if (other != NO_INDEX && !faces[other].alive) continue;
            if (other != NO_INDEX && holds[side]) {
                faces[other].alive = false;
                cavity[in_cavity++] = other;
                flood[on_flood++] = other;
            } else {
                rim[in_rim++] = {inserting_in_order_ ? turn_of(face, side) : 0, face.corners[side],
                                 face.corners[next(side)], other, flooded};
            }
        }
    }
    in_cavity_ = in_cavity;
    in_rim_ = in_rim;
}

/// Older faces first, and within one by the side's place in the face as the list gives it.
std::uint64_t Triangulation::turn_of(const Face& face, std::size_t side) const {
    return 3 * std::uint64_t{face.birth} + listed_place(face.corners, side);
}

/// Into the order of age. A few sides are put in place one by one. Of more, nearly all belong to faces made
/// lately, as to the fan that the point before made and this one makes again: those of faces among the latest
/// `WINDOW` times as many as the rim has sides each go to the slot of their turn, where a bit marks it, and
/// are taken in the order of the slots; the few older ones are sorted apart and go first. Merging the runs of
/// rising or falling age that the flood leaves took 0.39 s of 100,000 points half of which lie on breaklines
/// with a point every 0.3 m, whose every point of a line makes a fan of 280 faces; in slots they take 0.29 s.
/// Along a road's cross-sections, 25 points across every 10 m, 30 % of the sides of its large cavities lie
/// before the latest as many births as the rim has sides, 6 % before eight times as many. The rows of a 10 cm
/// grid leave rims of 8 to 31 sides: put in place one by one, each moved past those it follows, the grid
/// took 15 % longer.
void Triangulation::sort_rim() {
    constexpr std::uint64_t WINDOW = 8;
    constexpr std::size_t FEW = 8;
    const std::span<Rim> sides = std::span(rim_).first(in_rim_);
    if (sides.size() <= FEW) {
        for (auto taken = sides.begin(); taken != sides.end(); ++taken) {
            const Rim side = *taken;
            auto place = taken;
            for (; place != sides.begin() && std::prev(place)->turn > side.turn; --place)
                *place = *std::prev(place);
            *place = side;
        }
        return;
    }
    constexpr std::size_t WORD = 64;
    const std::uint64_t window = WINDOW * sides.size();
    const std::uint64_t lowest = births_ > window ? 3 * (births_ - window) : 0;
    const auto slots = static_cast<std::size_t>(3 * births_ + 3 - lowest);
    filled_.assign((slots + WORD - 1) / WORD, 0);
    if (in_slot_.size() < slots) in_slot_.resize(slots);
    // Through pointers of their own: after each store through a vector's, the vector's pointer is read again.
    ordered_.resize(std::max(ordered_.size(), sides.size()));
    Rim* const ordered = ordered_.data();
    std::uint64_t* const filled = filled_.data();
    Index* const in_slot = in_slot_.data();
    std::size_t taken = 0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::uint64_t turn = sides[i].turn;
        if (turn < lowest) {
            ordered[taken++] = sides[i];
            continue;
        }
        const auto slot = static_cast<std::size_t>(turn - lowest);
        filled[slot / WORD] |= std::uint64_t{1} << slot % WORD;
        in_slot[slot] = static_cast<Index>(i);
    }
    std::ranges::sort(std::span(ordered, taken), {}, &Rim::turn);
    for (std::size_t word = 0; word < filled_.size(); ++word) {
        for (std::uint64_t bits = filled[word]; bits != 0; bits &= bits - 1)
            ordered[taken++] = sides[in_slot[word * WORD + static_cast<std::size_t>(std::countr_zero(bits))]];
    }
    rim_.swap(ordered_);
}

/// Joins the vertex to each side of the rim, in order of age while the points go in in their order. The new
/// faces take the places of the destroyed ones and, unless the vertex replaces an earlier copy inside the
/// cavity, two more.
void Triangulation::fill_cavity(Index vertex) {
    if (!leaving_makers_.empty()) settle_rim();
    if (inserting_in_order_) sort_rim();
    // Through plain pointers, as in the flood.
    Face* const faces = faces_.data();
    Vertex* const vertices = vertices_.data();
    const std::span<const Rim> rim = std::span(rim_).first(in_rim_);
    if (in_cavity_ < rim.size()) {
        cavity_[in_cavity_++] = 2 * vertex;
        cavity_[in_cavity_++] = 2 * vertex + 1;
    } else {
        for (const Index face : std::span(cavity_).first(in_cavity_)) {
            for (const Index corner : faces[face].corners) {
                if (corner != vertex && vertices[corner].at == vertices[vertex].at)
                    later_copy(corner) = vertex;
            }
        }
    }
    const std::span<const Index> made_in = std::span(cavity_).first(rim.size());
    std::uint64_t births = births_;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Rim& side = rim[i];
        const Index made = made_in[i];
        faces[made] = {{side.from, side.to, vertex}, {side.outside, NO_INDEX, NO_INDEX}, ++births, true};
        vertices[side.from].face = made;
        if (side.outside == NO_INDEX) continue;
        Face& outside = faces[side.outside];
        outside.beyond[outside.corners[0] == side.to ? 0 : outside.corners[1] == side.to ? 1 : 2] = made;
    }
    births_ = births;
    // Each vertex of the rim now names the face that starts there, which closes the fan.
    for (const Index made : made_in) {
        const Index following = vertices[faces[made].corners[1]].face;
        faces[made].beyond[1] = following;
        faces[following].beyond[2] = made;
    }
    vertices_[vertex].face = last_made_ = made_in.front();
}

/// Orders the faces of a maker of the lines that their build left out, with the rest of its faces, and gives
/// them their births here, in the stretch of births that their build gave them all.
void Triangulation::settle(Index maker) {
    Triangulation& lines = *lines_;
    const Index there = in_lines_[maker];
    const auto [faces, rooms] = lines.made_later_by(there);
    const std::uint64_t first = lines.first_birth(rooms);
    lines.most_steps_ = UINT64_MAX;
    std::vector<WithParent> group;
    lines.order_group(there, faces, rooms, group);
    const auto here = [&](Index vertex) { return lines_here_[vertex]; };
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // A room that a point after the lines took holds a face with that point.
        const Index room = room_here(lines, rooms[i], here);
        const Made made{here(faces[i][0]), here(faces[i][1]), here(faces[i][2])};
        if (same_face(faces_[room].corners, made)) faces_[room].birth = first + i;
    }
    left_from_[maker] = NONE_LEFT;
    leaving_makers_[maker / 64] &= ~(std::uint64_t{1} << maker % 64);
}

/// Where the rim has sides of two faces of a maker whose faces were left out, orders them, and the sides'
/// turns with them.
void Triangulation::settle_rim() {
    unsettled_sides_.clear();
    for (std::size_t i = 0; i < in_rim_; ++i) {
        const Face& face = faces_[rim_[i].inside];
        const Index maker = face.corners[2];
        if ((leaving_makers_[maker / 64] >> maker % 64 & 1) != 0)
            unsettled_sides_.push_back(
                {i, rim_[i].inside, side_from(face.corners, rim_[i].from, rim_[i].to)});
    }
    if (unsettled_sides_.size() < 2) return;
    const auto maker_of = [&](const Unsettled& side) { return faces_[side.face].corners[2]; };
    std::ranges::sort(unsettled_sides_, [&](const Unsettled& one, const Unsettled& other) {
        return std::pair(maker_of(one), one.face) < std::pair(maker_of(other), other.face);
    });
    bool settled = false;
    for (std::size_t i = 1; i < unsettled_sides_.size(); ++i) {
        const Unsettled &one = unsettled_sides_[i - 1], &other = unsettled_sides_[i];
        const Index maker = maker_of(one);
        if (maker == maker_of(other) && one.face != other.face && left_from_[maker] != NONE_LEFT &&
            (left_out(faces_[one.face]) || left_out(faces_[other.face]))) {
            settle(maker);
            ++settled_on_rims_;
            settled = true;
        }
    }
    if (!settled) return;
    for (const Unsettled& side : unsettled_sides_)
        rim_[side.in_rim].turn = turn_of(faces_[side.face], side.side);
}

/// Once the order ends: orders the faces left out of makers that have two standing, whose births the list,
/// or the rounds after, compare; and gives the build of the lines back.
void Triangulation::settle_standing() {
    if (!lines_) return;
    // The standing faces of such makers, by maker, and whether each was left out.
    std::vector<std::pair<Index, bool>> standing;
    for (const Face& face : faces_) {
        if (face.alive && left_from_[face.corners[2]] != NONE_LEFT)
            standing.emplace_back(face.corners[2], left_out(face));
    }
    // In the order of their numbers, as the build of the lines searched.
    std::ranges::sort(standing, {}, [&](const auto& face) { return vertices_[face.first].number; });
    for (std::size_t i = 1; i < standing.size(); ++i) {
        const auto [maker, left] = standing[i];
        if (maker == standing[i - 1].first && (left || standing[i - 1].second) &&
            left_from_[maker] != NONE_LEFT) {
            settle(maker);
            ++settled_standing_;
        }
    }
    lines_.reset();
    release(lines_here_);
    release(in_lines_);
    release(left_from_);
    release(leaving_makers_);
}

/// The births of the faces that the rounds start from: a face that a later point destroys is listed by its
/// own.
void Triangulation::keep_births() {
    births_then_.reserve(2 * std::size_t{in_order_} + 1);
    for (const Face& face : faces_) {
        if (!face.alive) continue;
        births_then_.find_or_make(ascending(face.corners), [&] { return std::uint64_t{face.birth}; });
    }
}

}  // namespace qorv::terrain::detail
