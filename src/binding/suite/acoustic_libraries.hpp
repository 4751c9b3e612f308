// qorv_akustyka_core and qorv_akustyka_dane, the two acoustics libraries, as the command calls them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/runtime/module.hpp"
#include "common/acoustic_room.hpp"

namespace qorv::suite {

enum class AbsorberTable { Materials, Objects };

class AcousticLibraries {
public:
    /// Imports both into the command's module, as `ak` and `dane`.
    explicit AcousticLibraries(runtime::Module module);

    std::vector<std::string> typy_pomieszczen() const;

    /// In the table's order.
    std::vector<std::string> names(AbsorberTable table) const;

    /// Raises KeyError for a material or an object that the tables do not hold.
    acoustics::Calculation _oblicz(const acoustics::Room& room) const;

    /// How many checks of the data passed, and how many failed.
    std::pair<int, int> check_data() const;

private:
    py::object data(const char* name) const;
    py::object data(AbsorberTable table) const;

    /// The room's portions of a table, each with the table's own value.
    py::list pairs_of(const acoustics::Portions& portions, AbsorberTable table) const;

    /// The objects' absorption added up, where they absorb anything.
    std::optional<acoustics::Bands> extra_absorption(const acoustics::Portions& obiekty) const;

    runtime::Module module_;
};

}  // namespace qorv::suite
