// A labelled menu in one row of a grid. It shows values under their names, and gives the chosen one back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/dialog/widgets.hpp"

namespace qorv::dialog {

template <class Value>
class Menu {
public:
    Menu(const Frame& form, int row, std::string_view label, std::vector<Value> values, Value initial,
         auto name_of_value)
        : values_(std::move(values)), chosen_(form.choice(std::invoke(name_of_value, initial))) {
        for (const Value& value : values_) names_.emplace_back(std::invoke(name_of_value, value));
        form.label(label).grid({.row = row, .sticky = "w"});
        form.menu(names_, chosen_).grid({.row = row, .column = 1, .sticky = "w", .padx = 6});
    }

    Value get() const {
        return values_.at(
            static_cast<std::size_t>(std::ranges::find(names_, chosen_.get()) - names_.begin()));
    }

private:
    std::vector<Value> values_;
    std::vector<std::string> names_;
    Choice chosen_;
};

}  // namespace qorv::dialog
