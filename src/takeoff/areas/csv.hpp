// The takeoff file, in the form that a Polish spreadsheet opens: semicolons and decimal commas.
#pragma once

#include <span>
#include <string>

#include "takeoff/areas/figures.hpp"

namespace qorv::areas {

/// The path chosen in a save dialog; without a choice, a name on the desktop that is still free.
std::string _sciezka_csv();

/// False, after telling the user why, when the file cannot be written.
[[nodiscard]] bool _eksport_csv(std::span<const Record> rekordy, double unit_m, const std::string& sciezka);

}  // namespace qorv::areas
