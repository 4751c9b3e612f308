// Fitting a logo into its cell, and the host commands that put a file there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/image_header.hpp"
#include "sheet/title_block/layout.hpp"

namespace qorv::sheet::title_block {

/// The logo's cell in paper space, for a title block that is neither scaled nor turned.
Cell _kratka_logo_swiat(Point anchor);

/// The scale at which the content fills the cell, less its margin; nothing when it has no width or no height.
std::optional<double> fitting_scale(const Box& content);

/// What an image covers of a cell. One of unknown size is taken to have the cell's proportions.
Cell image_footprint(const Cell& cell, std::optional<PixelSize> size);

// Codes of INSUNITS.
inline constexpr std::int64_t no_unit = 0;
inline constexpr std::int64_t unit_millimetre = 4;

/// The factor by which the host itself rescales a drawing that it inserts into one of another unit.
double _wsp_konwersji(std::int64_t iu_dwg, std::int64_t iu_rys);

// Text for the command line, with the answer to every prompt.

/// Nothing when the image's stated size and resolution give a scale that would be typed as zero, or none.
std::optional<std::string> image_command(std::string_view path, const Cell& cell,
                                         std::optional<PixelSize> size, std::optional<double> dpi);

/// Nothing when the content has no size.
std::optional<std::string> drawing_command(std::string_view path, const Cell& cell, const Box& content,
                                           double unit_factor);

/// At scale 1, with the drawing's origin in the middle of the cell.
std::string unmeasured_drawing_command(std::string_view path, const Cell& cell);

/// A line break in a path would end the answer and start a command of its own.
bool has_control_character(std::string_view path);

}  // namespace qorv::sheet::title_block
