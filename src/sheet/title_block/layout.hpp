// The title block after ISO 7200, in millimetres. It is laid out from its lower-left corner and inserted by
// its lower-right one, the anchor.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::sheet::title_block {

/// The name of the block and of the command that inserts it.
inline constexpr const char* W = "QORV_TABELKA";

inline constexpr double TB_W = 180.0;
inline constexpr double TB_H = 63.0;
inline constexpr double H_LBL = 1.8;

/// A point of the layout, measured from the anchor.
constexpr Point _dx(Point p) { return {p.x - TB_W, p.y}; }

struct Cell {
    Point corner;  ///< lower left
    double width;
    double height;

    constexpr Point centre() const { return corner + Point{width, height} / 2.0; }
};

inline constexpr Cell LOGO_CELL{{1.5, 52.0}, 42.0, 10.0};

struct Field {
    std::string_view tag;
    std::string_view prompt;
    std::string_view label;  ///< empty for a further line under the label of the field before
    Point label_at;
    Point value_at;
    double value_height;
};

// clang-format off
inline constexpr std::array<Field, 18> POLA{{
    {"BIURO",          "Biuro projektowe - nazwa", "Biuro projektowe", { 47, 60.0}, { 47, 56.0}, 2.5},
    {"BIURO_ADRES",    "Biuro projektowe - adres", "",                 { 47, 60.0}, { 47, 52.0}, 2.5},
    {"INWESTOR",       "Inwestor - nazwa",         "Inwestor",         {  2, 48.3}, {  2, 44.3}, 2.5},
    {"INWESTOR_ADRES", "Inwestor - adres",         "",                 {  2, 48.3}, {  2, 40.3}, 2.5},
    {"OBIEKT",         "Obiekt / temat - nazwa",   "Obiekt / temat",   {  2, 36.3}, {  2, 32.3}, 2.5},
    {"OBIEKT_ADRES",   "Obiekt / temat - adres",   "",                 {  2, 36.3}, {  2, 28.3}, 2.5},
    {"NAZWA",          "Nazwa rysunku",            "Nazwa rysunku",    {  2, 24.3}, {  2, 19.3}, 4.0},
    {"PROJEKTOWAL",    "Projektował 1",            "Projektował",      {  2, 15.0}, { 19, 11.5}, 2.5},
    {"PROJEKTOWAL2",   "Projektował 2",            "",                 {  2, 15.0}, { 19,  7.5}, 2.5},
    {"PROJEKTOWAL3",   "Projektował 3",            "",                 {  2, 15.0}, { 19,  3.5}, 2.5},
    {"OPRACOWAL",      "Opracował",                "Opracował",        { 72, 15.0}, { 89, 11.0}, 2.5},
    {"SPRAWDZIL",      "Sprawdził",                "Sprawdził",        { 72,  6.0}, { 89,  2.0}, 2.5},
    {"NR_RYS",         "Numer rysunku",            "Nr rys.",          {142, 48.0}, {142, 43.0}, 3.5},
    {"DATA",           "Data",                     "Data",             {142, 36.3}, {142, 31.0}, 2.5},
    {"SKALA",          "Skala",                    "Skala",            {142, 24.3}, {142, 19.3}, 2.5},
    {"FORMAT",         "Format arkusza (np. A3)",  "Format",           {142, 15.0}, {160, 11.0}, 2.5},
    {"ARKUSZ",         "Arkusz (np. 1/1)",         "Arkusz",           {142,  6.0}, {142,  2.0}, 2.5},
    {"REWIZJA",        "Rewizja / nr rewizji",     "Rewizja",          {162,  6.0}, {162,  2.0}, 2.5},
}};
// clang-format on

/// The text of each field, by its tag.
using Values = std::map<std::string_view, std::string>;

// Both are measured from the anchor.

/// The outline and the rulings.
Ops _tabliczka_geo();

/// What stands in the logo's cell until a logo does.
Text logo_placeholder();

}  // namespace qorv::sheet::title_block
