/*
 * Builds the cells of a three-column table with a closing sum, and either draws it at a corner or
 * rewrites an existing one. Both ways go through columns_of and _szer_kolumny, so the same rows
 * and text height give the same cells and widths in either case.
 */
#include "takeoff/areas/table.hpp"

#include <algorithm>

#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"
#include "common/text.hpp"

namespace qorv::areas {
namespace {

using suite::T;

suite::Columns columns_of(std::span<const TableRow> rows) {
    // The data is held by column, each starting with its heading. add_row has to push to all
    // three, or the cells of a row would no longer line up.
    suite::Columns kolumny = {{T("pola.tab_nr")}, {T("pola.tab_pole")}, {T("pola.tab_obwod")}};
    const auto add_row = [&](std::string heading, Size size) {
        kolumny[0].push_back(std::move(heading));
        kolumny[1].push_back(figure(size.pole));
        kolumny[2].push_back(figure(size.obwod));
    };
    Size total;
    for (const TableRow& row : rows) {
        add_row(std::to_string(row.number), row.metres);
        total += row.metres;
    }
    // Summed from the sizes themselves, not from the formatted cells. Without rows the table still
    // gets its headings and this line.
    add_row(T("pola.tab_suma"), total);
    return kolumny;
}

/// Generous, since the host wraps a text that barely fits letter by letter.
std::vector<double> _szer_kolumny(const suite::Columns& kolumny, double h) {
    constexpr double letter = 1.2, margin = 2.2, least = 5.0;  // in text heights
    std::vector<double> widths;
    for (const auto& column : kolumny) {
        std::size_t longest = 0;
        for (const std::string& cell : column) longest = std::max(longest, text_length(cell));
        // With h = 2.5, a longest cell of 10 characters gives 30 + 5.5 = 35.5. One of 2 characters
        // gives 6 + 5.5 = 11.5, which is raised to the least width of 12.5.
        widths.push_back(std::max(static_cast<double>(longest) * letter * h + margin * h, least * h));
    }
    return widths;
}

}  // namespace

suite::DrawnTable _rysuj_tabele(Point corner, std::span<const TableRow> rows, double h) {
    const suite::Columns kolumny = columns_of(rows);
    return suite::rysuj_tabele_anchor(corner, T("pola.tab_tytul"), kolumny, h, _szer_kolumny(kolumny, h));
}

bool rewrite_table(const host::ObjectId& table, std::span<const TableRow> rows, double h) {
    const suite::Columns kolumny = columns_of(rows);
    return runtime::or_else(
        [&] { return suite::aktualizuj_tabele(table, kolumny, h, _szer_kolumny(kolumny, h)); }, false);
}

}  // namespace qorv::areas
