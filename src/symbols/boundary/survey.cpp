/*
 * Turns a raw outline in drawing units into numbered corners and sides in metres, and formats
 * lengths, azimuths and side labels. survey_of first settles the corners and the closure, since
 * the sides, and from them the perimeter, depend on both.
 */
#include "symbols/boundary/survey.hpp"

#include <fmt/format.h>

#include <cmath>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"

namespace qorv::boundary {
namespace {

// In drawing units, whatever the unit is.
constexpr double same_vertex = 1e-7;

double _azymut_deg(Point run) {
    // With x before y the angle starts at +y and grows clockwise: a run of (1, 0) gives 90, and
    // (-1, 0) gives -90, which becomes 270.
    const double azimuth = degrees(std::atan2(run.x, run.y));
    return azimuth < 0.0 ? azimuth + 360.0 : azimuth;
}

/// The corners, without a last vertex that repeats the first.
Survey _norm_wierzcholki(const Outline& outline) {
    const Points& verts = outline.verts;
    if (distance(verts.front(), verts.back()) < same_vertex)
        return {Points(verts.begin(), verts.end() - 1), true};
    return {verts, outline.zamknieta};
}

std::vector<Side> _boki(const Points& corners, double unit_m, bool closed) {
    std::vector<Side> boki;
    // Four corners give four sides when closed and three when open. The modulo below matters for
    // the closing side, which leads back to corner 1.
    const std::size_t count = closed ? corners.size() : corners.size() - 1;
    for (std::size_t from = 0; from < count; ++from) {
        const std::size_t to = (from + 1) % corners.size();
        const Point run = corners[to] - corners[from];
        boki.push_back({from + 1, to + 1, length(run) * unit_m, _azymut_deg(run)});
    }
    return boki;
}

}  // namespace

Survey survey_of(const Outline& outline, const DrawingUnit& unit) {
    Survey survey = _norm_wierzcholki(outline);
    survey.boki = _boki(survey.corners, unit.metres, survey.closed);
    for (const Side& side : survey.boki) survey.obwod_m += side.dlugosc_m;
    // An area scales with the square of the unit: 1,000,000 square millimetres make 1 square
    // metre. Arcs count in it, although the perimeter adds up chords.
    if (outline.pole) survey.pole_m2 = *outline.pole * (unit.metres * unit.metres);
    return survey;
}

std::string _fmt_dl(double v) { return with_comma(require_finite(v), 2); }

std::string _fmt_azymut(double az_deg, AzimuthFormat format) {
    if (format == AzimuthFormat::Grady) return with_comma(az_deg * 400.0 / 360.0, 4) + "g";
    if (format == AzimuthFormat::Stopnie) return with_comma(az_deg, 2) + "°";
    // Rounding to whole seconds comes first, so that 60 never appears as minutes or seconds.
    // 123.45 degrees are 444420 seconds, hence 123°27'00".
    const std::int64_t seconds = round_to_integer(az_deg * 3600.0);
    return fmt::format("{}°{:02}'{:02}\"", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

Text side_label(const Survey& survey, const Side& side, const Options& options) {
    const Point from = survey.corners[side.nr_od - 1];
    const Point to = survey.corners[side.nr_do - 1];
    const double ang = angle_of(to - from);
    const double h = options.text_height();
    // The offset follows the direction of the side, not of the text, so a label turned by half a
    // circle keeps its place on the left.
    return {.at = midpoint(from, to) + 0.5 * h * left_normal(direction(ang)),
            .text = fmt::format("d={}  Az={}", _fmt_dl(side.dlugosc_m),
                                _fmt_azymut(side.azymut_deg, options.fmt_az)),
            .height = h,
            .rotation = is_upside_down(ang) ? ang + pi : ang};
}

}  // namespace qorv::boundary
