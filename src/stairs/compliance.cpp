/*
 * Turns the check rows of a stair into the four text columns of its compliance table, with a
 * colour marker for each row. Rows for rules outside the evaluator are built and inserted first,
 * since the table and its verdict are worked out from the finished list. Columns and markers grow
 * together, one entry for each row, and stay in step only if rows are added through the one
 * helper.
 */
#include "stairs/compliance.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/text.hpp"

namespace qorv::stairs {
namespace {

std::pair<const char*, Marker> status_cell(Verdict status) {
    switch (status) {
        case Verdict::Compliant: return {"OK", Marker::None};
        case Verdict::Violation: return {"NIE", Marker::Red};
        case Verdict::Warning: return {"UWAGA", Marker::Amber};
        // An information row, such as the range of tread depths, ends here: a dash and no colour.
        default: return {"—", Marker::None};
    }
}

void add_row(ComplianceTable& table, std::array<std::string, 4> cells, Marker marker) {
    for (std::size_t i = 0; i < cells.size(); ++i) table.columns[i].push_back(std::move(cells[i]));
    table.markers.push_back(marker);
}

}  // namespace

CheckRow winding_tread_check(double width, std::string value, std::string suggestion) {
    // The width is a product of radius and angle, so a tread meant to be 25 can come out a hair
    // below it. 24.9999995 still passes, while 24.99 does not.
    constexpr double limit_less_rounding = 24.999999;
    return {"Szer. stopnia 0,4m", width >= limit_less_rounding ? Verdict::Compliant : Verdict::Violation,
            std::move(value), "§69.6", std::move(suggestion)};
}

void insert_own_checks(Checks& checks, const Checks& own) {
    // An empty list has no first row to skip, and stepping past it would leave the bounds of the
    // vector.
    checks.insert(checks.begin() + (checks.empty() ? 0 : 1), own.begin(), own.end());
}

int count_violations(const Checks& checks) {
    return static_cast<int>(std::ranges::count_if(checks, &CheckRow::violated));
}

int ComplianceTable::result_limit() const {
    int longest = 0;
    for (const std::string& cell : columns[1])
        longest = std::max(longest, static_cast<int>(text_length(cell)));
    // Up to 30 characters the cell sets the width itself. A longest cell of 50 gives max(30, 27) =
    // 30, and one of 80 gives max(30, 42) = 42; the 2 spare characters leave room for an uneven
    // break.
    return std::max(std::min(longest, 30), (longest + 1) / 2 + 2);
}

ComplianceTable _kolumny_zgodnosci(const Checks& checks, std::string_view tytul, std::string_view podtytul) {
    ComplianceTable table{
        .title = podtytul.empty() ? std::string(tytul) : fmt::format("{}   ({})", tytul, podtytul),
        .columns = {{"Kontrola"}, {"Wynik"}, {"§"}, {"Status"}}};
    for (const CheckRow& check : checks) {
        const auto [status, marker] = status_cell(check.status);
        add_row(table, {check.label, check.value, check.citation, status}, marker);
        if (check.advises()) add_row(table, {"  -> popraw", check.suggestion, "", ""}, Marker::Red);
    }
    if (const int violations = count_violations(checks); violations > 0) {
        add_row(table, {"WYNIK", fmt::format("UWAGA — {} poza norma", violations), "", "!!"}, Marker::Red);
    } else {
        add_row(table, {"WYNIK", "ZGODNE z WT", "", ""}, Marker::None);
    }
    return table;
}

}  // namespace qorv::stairs
