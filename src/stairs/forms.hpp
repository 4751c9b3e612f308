// The fields that the dialog shows for each variant, and the reading of what was entered in them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "binding/suite/stair_norms.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

struct Field {
    std::string_view key;
    std::string label;
    std::string initial;
    std::vector<std::string> choices;  ///< none for a number that is typed
};

struct Form {
    Variant variant;
    std::string name;
    std::vector<Field> fields;
};

/// One form for each variant, in the order of `Variant`.
std::vector<Form> make_forms(const suite::StairNorms& norms);

/// The text of each field, by its key.
using Entries = std::map<std::string_view, std::string>;

/// An unreadable number silently gives its default.
Options _normalizuj(Variant war, const Entries& v, const suite::StairNorms& norms);

}  // namespace qorv::stairs
