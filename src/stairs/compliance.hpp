// The checks of a stair, arranged as the table that is drawn beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/check_row.hpp"

namespace qorv::stairs {

/// The least width of a winding tread, 40 cm from its inner end.
inline constexpr double least_winding_tread = 25.0;

/// The row for that rule, which the evaluator does not know.
CheckRow winding_tread_check(double width, std::string value, std::string suggestion);

/// Puts the rows right behind the evaluator's first.
void insert_own_checks(Checks& checks, const Checks& own);

int count_violations(const Checks& checks);

enum class Marker { None, Red, Amber };

struct ComplianceTable {
    std::string title;
    std::vector<std::vector<std::string>> columns;  ///< Kontrola, Wynik, §, Status; each with its header
    std::vector<Marker> markers;                    ///< one for each row below the header

    /// The characters that the column "Wynik" may take, so that a long cell fits in two lines.
    int result_limit() const;
};

/// A row for each check, one more under a violation that has a suggestion, and the verdict.
ComplianceTable _kolumny_zgodnosci(const Checks& checks, std::string_view tytul, std::string_view podtytul);

}  // namespace qorv::stairs
