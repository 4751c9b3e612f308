// The two acoustics libraries, as the command calls them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/acoustics/room.hpp"
#include "binding/runtime/module.hpp"

namespace qorv::acoustics {

enum class Table { Materials, Objects };

class Libraries {
public:
    /// Imports both into the command's module, as `ak` and `dane`.
    explicit Libraries(runtime::Module module);

    std::vector<std::string> typy_pomieszczen() const;

    /// In the table's order.
    std::vector<std::string> names(Table table) const;

    /// Raises KeyError for a material or an object that the tables do not hold.
    Calculation _oblicz(const Room& room) const;

    /// How many checks of the data passed, and how many failed.
    std::pair<int, int> check_data() const;

private:
    py::object data(const char* name) const;
    py::object data(Table table) const;

    /// The room's portions of a table, each with the table's own value.
    py::list pairs_of(const Portions& portions, Table table) const;

    /// The objects' absorption added up, where they absorb anything.
    std::optional<Bands> extra_absorption(const Portions& obiekty) const;

    runtime::Module module_;
};

}  // namespace qorv::acoustics
