// The two acoustics libraries, as the command calls them.
#pragma once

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

    /// So much of a material, or so many of an object. Raises KeyError for an unknown name.
    Absorber absorber(Table table, std::string_view name, double amount) const;

    Calculation _oblicz(const Room& room) const;

    /// How many checks of the data passed, and how many failed.
    std::pair<int, int> check_data() const;

private:
    py::object data(const char* name) const;
    py::object data(Table table) const;

    runtime::Module module_;
};

}  // namespace qorv::acoustics
