// The flows of the stair commands.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/host/jig.hpp"
#include "binding/suite/stair_norms.hpp"
#include "stairs/figure.hpp"
#include "stairs/forms.hpp"

namespace qorv::stairs {

/// What the module settles when it loads.
struct Setup {
    suite::StairNorms norms;  ///< of the installation's market
    std::vector<Form> forms;
    host::JigClass jig;  ///< made from `flight_preview`
};

/// Takes the options in the window, or leaves them to the command line where there is none, and draws.
/// Without `force` the user chooses the variant too.
void draw_stairs(const Setup& setup, std::optional<Variant> force);

// The routine of each variant asks for its points, and for the options when it is given none.
void _rysuj_rzut(const Setup& setup, const std::optional<PlanOptions>& given);
void _rysuj_luk(const suite::StairNorms& norms, const std::optional<ArcOptions>& given);
void _rysuj_przekroj(const suite::StairNorms& norms, const std::optional<SectionOptions>& given);
void _rysuj_pochylnia(const suite::StairNorms& norms, const std::optional<RampOptions>& given);

/// The footprint of a flight, following the cursor. A size that is missing or not positive is taken as 1.
host::Preview flight_preview(Point baza, std::optional<double> run_len, std::optional<double> szer);

/// QORV_SCHODY_TEST: checks the evaluator against the Polish rules. Gives the cases passed and all cases.
std::pair<int, int> _selftest(const suite::StairNorms& polish);

// What the routines share.

inline constexpr std::string_view stair_block = "QORV_SCHODY";

/// Announces a routine and asks for its first point; nothing, after the cancel line, when none is given.
std::optional<Point3> _przygotuj(std::string_view heading, std::string_view prompt);

void print_cancelled();

/// The compliance table of straight flights, in plan or in section.
void draw_flights_table(const Checks& checks, std::string_view category_label, FlightType type, int steps,
                        const Figure& figure, Point baza);

}  // namespace qorv::stairs
