// A figure on its way into the drawing: one block with one reference, and the table as an entity of its own.
#pragma once

#include <string_view>

#include "binding/host/database.hpp"
#include "common/check_row.hpp"
#include "stairs/figure.hpp"

namespace qorv::stairs {

/// A table that cannot be drawn is only noted: the stair is of use without it.
void _rysuj_tabela_zgodnosci(const Checks& checks, std::string_view tytul, std::string_view podtytul,
                             const Figure& figure, Point insert_pt);

/// Makes a new block, named by the first free number, and puts a reference to it into model space. Gives
/// the number of its entities; or 0, after saying so, when no stair reached the drawing.
[[nodiscard]] int _wstaw_blok(std::string_view baza_nazwy, const Figure& figure, Point insert_pt);

/// A layer for each element. The commands themselves draw on the current layer.
void _zapewnij_warstwy_schody(const host::Database& db);

}  // namespace qorv::stairs
