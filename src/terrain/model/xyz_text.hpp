// The text of a point file: "x y z" or "number x y z" on each line, in whatever way a surveyor's instrument
// or a spreadsheet separated them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/point.hpp"

namespace qorv::terrain {

struct PointFile {
    std::vector<Point3> points;
    std::size_t lines = 0;
    bool numbered = false;  ///< some line had a point number before its coordinates
};

/// Never fails: a field that is no number is dropped, and a line with fewer than three numbers is skipped.
PointFile parse_xyz_text(std::string_view text);

}  // namespace qorv::terrain
