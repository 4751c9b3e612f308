// The texts of the boundary's two tables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/boundary/survey.hpp"

namespace qorv::boundary {

struct Table {
    std::string_view title;
    std::vector<std::vector<std::string>> columns{{}, {}, {}};  ///< each begins with its header

    void add_row(const std::array<std::string, 3>& cells);

    /// Column widths for text of height `h`, generous enough that no cell wraps.
    std::vector<double> _szer_kol_hojne(double h) const;
};

/// Each side's length and azimuth, then the perimeter and, when it is known, the area.
Table sides_table(const Survey& survey, AzimuthFormat format);

/// The corners in metres and in the surveyor's axes: X is the drawing's y, and Y its x.
Table coordinate_list(const Survey& survey, const DrawingUnit& unit);

}  // namespace qorv::boundary
