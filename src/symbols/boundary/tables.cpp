/*
 * Builds the two tables of a boundary as columns of finished text and estimates how wide each
 * column must be. The first row holds the headings, so they count towards the width as well.
 */
#include "symbols/boundary/tables.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "common/text.hpp"

namespace qorv::boundary {
namespace {

// In text heights.
constexpr double capital_width = 1.4;
// Added once per column, for both edges together.
constexpr double cell_margin = 3.0;

// Decodes the text first, so that a letter such as ł counts once and not per byte. A character
// that changes in lower case is a capital: "Bok" is 1.4 + 1 + 1 = 3.4.
double cell_width(std::string_view cell) {
    double width = 0.0;
    for (const char32_t code : decode_utf8(cell)) {
        const std::string character = encode_utf8({&code, 1});
        width += character != to_lower(character) ? capital_width : 1.0;
    }
    return width;
}

}  // namespace

void Table::add_row(const std::array<std::string, 3>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) columns[i].push_back(cells[i]);
}

// With h = 1.25 a column whose widest cell is "Bok" gets (3.4 + 3) * 1.25 = 8 drawing units.
std::vector<double> Table::_szer_kol_hojne(double h) const {
    std::vector<double> widths;
    for (const auto& column : columns) {
        double widest = 0.0;
        for (const std::string& cell : column) widest = std::max(widest, cell_width(cell));
        widths.push_back(widest * h + cell_margin * h);
    }
    return widths;
}

Table sides_table(const Survey& survey, AzimuthFormat format) {
    Table table{"OPIS GRANICY DZIAŁKI"};
    table.add_row({"Bok", "Długość [m]", "Azymut"});
    for (const Side& side : survey.boki) {
        table.add_row({fmt::format("{}-{}", side.nr_od, side.nr_do), _fmt_dl(side.dlugosc_m),
                       _fmt_azymut(side.azymut_deg, format)});
    }
    // The empty third cell keeps the columns equally long.
    table.add_row({"OBWÓD", _fmt_dl(survey.obwod_m), ""});
    if (survey.pole_m2) table.add_row({"POLE", _fmt_dl(*survey.pole_m2), "m2"});
    return table;
}

Table coordinate_list(const Survey& survey, const DrawingUnit& unit) {
    Table table{"WYKAZ WSPÓŁRZĘDNYCH"};
    table.add_row({"Nr", "X [m]", "Y [m]"});
    for (int number = 0; const Point corner : survey.corners) {
        // The axes are swapped on purpose: in surveying X points north, which is the drawing's y.
        table.add_row(
            {std::to_string(++number), _fmt_dl(corner.y * unit.metres), _fmt_dl(corner.x * unit.metres)});
    }
    return table;
}

}  // namespace qorv::boundary
