#include "sheet/title_block/logo_fit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/arithmetic.hpp"
#include "common/text.hpp"

namespace qorv::sheet::title_block {
namespace {

constexpr double fill_factor = 0.85;
constexpr double usable_width = LOGO_CELL.width * fill_factor;
constexpr double usable_height = LOGO_CELL.height * fill_factor;
constexpr double least_size = 1e-9;

constexpr double mm_per_inch = 25.4;
constexpr double assumed_dpi = 96.0;  // the host's, for an image that states none

constexpr int usual_decimals = 6;
constexpr int precise_decimals = 15;
constexpr double placement_tolerance = 0.01;

/// Millimetres in a drawing unit, by its INSUNITS code.
constexpr std::pair<std::int64_t, double> MM_PER_IU[] = {
    {1, 25.4},       // inch
    {2, 304.8},      // foot
    {3, 1609344.0},  // mile
    {4, 1.0},        // millimetre
    {5, 10.0},       // centimetre
    {6, 1000.0},     // metre
    {7, 1e6},        // kilometre
    {8, 0.0000254},  // micro-inch
    {9, 0.0254},     // mil
    {10, 914.4},     // yard
    {11, 1e-7},      // angstrom
    {12, 1e-6},      // nanometre
    {13, 0.001},     // micrometre
    {14, 100.0},     // decimetre
    {15, 10000.0},   // decametre
    {16, 1e5},       // hectometre
};

double millimetres_in(std::int64_t unit) {
    for (const auto& [code, millimetres] : MM_PER_IU) {
        if (code == unit) return millimetres;
    }
    return 1.0;
}

std::string typed(double value, int decimals = usual_decimals) {
    return fmt::format("{:.{}f}", require_finite(value), decimals);
}

std::string typed(Point p) { return typed(p.x) + "," + typed(p.y); }

/// With FILEDIA off the command asks for its file at the command line. Its last answer is the rotation.
std::string file_command(std::string_view command, std::string_view path, std::string_view placement) {
    return fmt::format("FILEDIA\n0\n{}\n{}\n{}\n0\nFILEDIA\n1\n", command, replace_all(path, "\\", "/"),
                       placement);
}

std::string insert_command(std::string_view path, std::string_view scale, Point at) {
    return file_command("_.-INSERT", path, fmt::format("_S\n{}\n{}", scale, typed(at)));
}

/// The distance from the origin to the farthest corner.
double reach(const Box& box) {
    return std::hypot(std::max(-box.min.x, box.max.x), std::max(-box.min.y, box.max.y));
}

}  // namespace

Cell _kratka_logo_swiat(Point anchor) {
    return {anchor + _dx(LOGO_CELL.corner), LOGO_CELL.width, LOGO_CELL.height};
}

std::optional<double> fitting_scale(const Box& content) {
    if (content.width() <= least_size || content.height() <= least_size) return std::nullopt;
    return std::min(usable_width / content.width(), usable_height / content.height());
}

Cell image_footprint(const Cell& cell, std::optional<PixelSize> size) {
    const double aspect = size ? divide(size->width, size->height) : cell.width / cell.height;
    const bool wide = usable_height * aspect > usable_width;
    const double width = wide ? usable_width : usable_height * aspect;
    const double height = wide ? usable_width / aspect : usable_height;
    return {cell.corner + Point{cell.width - width, cell.height - height} / 2.0, width, height};
}

double _wsp_konwersji(std::int64_t iu_dwg, std::int64_t iu_rys) {
    if (iu_dwg == no_unit || iu_rys == no_unit) return 1.0;
    return millimetres_in(iu_dwg) / millimetres_in(iu_rys);
}

std::optional<std::string> image_command(std::string_view path, const Cell& cell,
                                         std::optional<PixelSize> size, std::optional<double> dpi) {
    const Cell footprint = image_footprint(cell, size);
    const double realny_mm = size ? size->width * mm_per_inch / dpi.value_or(assumed_dpi) : 1.0;
    const double skala = footprint.width / realny_mm;
    // A header may claim half a billion pixels, or a resolution of almost none: the host would take the
    // scale as typed, and attach an image too small to see or none at all.
    if (!std::isfinite(skala) || round_to(skala, usual_decimals) <= 0.0) return std::nullopt;
    return file_command("_.IMAGEATTACH", path, typed(footprint.corner) + "\n" + typed(skala));
}

std::optional<std::string> drawing_command(std::string_view path, const Cell& cell, const Box& content,
                                           double unit_factor) {
    const auto scale = fitting_scale(content);
    if (!scale) return std::nullopt;

    // The host scales about the drawing's origin, so content far from it magnifies the rounding of the scale.
    const double s_ins = *scale / unit_factor;
    const double drift = std::abs(round_to(s_ins, usual_decimals) - s_ins) * unit_factor * reach(content);
    const int decimals = drift > placement_tolerance ? precise_decimals : usual_decimals;
    return insert_command(path, typed(s_ins, decimals), cell.centre() - *scale * content.centre());
}

std::string unmeasured_drawing_command(std::string_view path, const Cell& cell) {
    return insert_command(path, typed(1.0), cell.centre());
}

bool has_control_character(std::string_view path) {
    return std::ranges::any_of(decode_utf8(path),
                               [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
}

}  // namespace qorv::sheet::title_block
