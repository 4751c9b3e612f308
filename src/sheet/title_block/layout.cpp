#include "sheet/title_block/layout.hpp"

namespace qorv::sheet::title_block {
namespace {

constexpr double X_SPLIT = 140.0;  // left of the column with the number, the date and the scale
constexpr double Y_OWNER = 51.0;   // under the band with the logo and the office

constexpr Line rulings[] = {
    // The outline
    {{0, 0}, {TB_W, 0}},
    {{TB_W, 0}, {TB_W, TB_H}},
    {{TB_W, TB_H}, {0, TB_H}},
    {{0, TB_H}, {0, 0}},
    // Rows
    {{0, 18}, {TB_W, 18}},
    {{0, 27}, {TB_W, 27}},
    {{0, 39}, {TB_W, 39}},
    {{0, Y_OWNER}, {TB_W, Y_OWNER}},
    {{70, 9}, {TB_W, 9}},
    // Columns
    {{X_SPLIT, 0}, {X_SPLIT, Y_OWNER}},
    {{17, 0}, {17, 18}},
    {{70, 0}, {70, 18}},
    {{87, 0}, {87, 18}},
    {{160, 0}, {160, 9}},
    {{45, Y_OWNER}, {45, TB_H}},
};

}  // namespace

Ops _tabliczka_geo() {
    Ops lines;
    for (const auto& [from, to] : rulings) lines.emplace_back(Line{_dx(from), _dx(to)});
    return lines;
}

Text logo_placeholder() {
    return {.at = _dx({LOGO_CELL.corner.x + 5.0, 55.5}), .text = "[ logo ]", .height = 2.0};
}

}  // namespace qorv::sheet::title_block
