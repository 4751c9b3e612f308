// How a boundary is to be described.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/drawing_unit.hpp"

namespace qorv::boundary {

enum class AzimuthFormat { Grady, Stopnie, Dms };

constexpr std::string_view name_of(AzimuthFormat format) {
    constexpr std::array names = {"grady", "stopnie", "dms"};
    return names[static_cast<std::size_t>(format)];
}

/// The height of every text on the plotted sheet, in millimetres.
inline constexpr double PLOT_MM = 2.5;

/// The initial values are those of the window.
struct Options {
    DrawingUnit jed = metre;
    AzimuthFormat fmt_az = AzimuthFormat::Grady;
    int skala = 500;       ///< N of 1:N
    bool tabela = true;    ///< the table of sides
    bool wykaz = true;     ///< the list of coordinates, with numbers at the vertices
    bool etykiety = true;  ///< a label on each side

    /// In drawing units.
    constexpr double text_height() const { return PLOT_MM * skala / jed.millimetres; }
};

}  // namespace qorv::boundary
