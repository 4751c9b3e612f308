// qorv_tabela_core, the suite's renderer of native tables. Every call raises when the module is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/host/object.hpp"
#include "common/point.hpp"

namespace qorv::suite {

/// For a caller that must hear of a missing module before it starts.
void require_tables();

/// Cell texts, column by column; each column begins with its header.
using Columns = std::vector<std::vector<std::string>>;

struct Rgb {
    int red;
    int green;
    int blue;
};

/// A table that sizes its own columns, with a character limit for each column and a colour for each row
/// below the header.
[[nodiscard]] bool rysuj_tabele(Point corner, std::string_view title, const Columns& columns,
                                double text_height, const std::vector<std::optional<int>>& max_znaki,
                                const std::vector<std::optional<Rgb>>& kolory);

struct DrawnTable {
    bool drawn;
    std::optional<host::ObjectId> id;
};

/// A table with the given column widths.
[[nodiscard]] DrawnTable rysuj_tabele_anchor(Point corner, std::string_view title, const Columns& columns,
                                             double text_height, const std::vector<double>& szer_kol);

/// Rewrites a table where it stands.
[[nodiscard]] bool aktualizuj_tabele(const host::ObjectId& table, const Columns& columns, double text_height,
                                     const std::vector<double>& szer_kol);

}  // namespace qorv::suite
