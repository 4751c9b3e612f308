// The summary table: a row for each object, and the sums.
#pragma once

#include <cstddef>
#include <span>

#include "binding/suite/tables.hpp"
#include "takeoff/areas/figures.hpp"

namespace qorv::areas {

struct TableRow {
    std::size_t number;  ///< the one on the object's label
    Size metres;
};

[[nodiscard]] suite::DrawnTable _rysuj_tabele(Point corner, std::span<const TableRow> rows, double h);

/// False when the renderer refuses or fails.
[[nodiscard]] bool rewrite_table(const host::ObjectId& table, std::span<const TableRow> rows, double h);

}  // namespace qorv::areas
