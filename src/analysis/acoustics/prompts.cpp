/*
 * Builds a Room from typed answers: a numbered list for the type, a number for the volume, then a
 * loop that collects surfaces. Each answer passes through one helper that trims it, so a line of
 * blanks counts as empty. Fields that are not asked for keep the defaults of Room.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "analysis/acoustics/input.hpp"
#include "binding/host/console.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::acoustics {
namespace {

using Names = std::vector<std::string>;

std::string ask(std::string_view prompt) { return std::string(trim(host::get_line(prompt))); }

void print_numbered(std::string_view heading, const Names& names) {
    host::print(heading);
    for (int number = 1; const std::string& name : names)
        host::print(fmt::format("\n  {}. {}", number++, name));
}

/// The name whose number was typed.
std::optional<std::string> picked_from(const Names& names, std::string_view entry) {
    const auto number = parse_integer(entry);
    // The range is checked before the cast to an unsigned index: of 5 names, 5 gives index 4,
    // while 0, -1 and 6 give nothing.
    if (!number || *number < 1 || *number > std::ssize(names)) return std::nullopt;
    return names[static_cast<std::size_t>(*number - 1)];
}

std::string ask_type(const Names& types) {
    print_numbered("\nTypy pomieszczen:", types);
    // The argument of value_or is evaluated even when a number was picked, so the list of types
    // must never be empty: at(0) would throw.
    return picked_from(types, ask("\nNumer typu <1>: ")).value_or(types.at(0));
}

double ask_volume() {
    return parse_entry(ask(fmt::format("\nKubatura V [m3] <{:g}>: ", default_volume)))
        .value_or(default_volume);
}

Portions ask_surfaces(const suite::AcousticLibraries& libraries) {
    const Names materials = libraries.names(suite::AbsorberTable::Materials);
    print_numbered("\nMaterialy:", materials);
    Portions surfaces;
    while (true) {
        const std::string entry = ask("\nNumer materialu (Enter=koniec): ");
        if (entry.empty()) return surfaces;
        const auto material = picked_from(materials, entry);
        // Only an empty line ends the loop; a wrong number leads back to the question without
        // asking for an area.
        if (!material) continue;
        if (const auto area = parse_positive(ask("\n  Pole [m2]: "))) {
            surfaces.push_back({*area, *material});
        }
    }
}

}  // namespace

Room _panel_cli(const suite::AcousticLibraries& libraries) {
    // Braced initialisers run from left to right, so the order of the members here is the order of
    // the questions.
    return {.typ = ask_type(libraries.typy_pomieszczen()),
            .V = ask_volume(),
            .powierzchnie = ask_surfaces(libraries)};
}

}  // namespace qorv::acoustics
