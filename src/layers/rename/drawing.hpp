// The two visits to the layer table: reading it for a plan, and carrying the plan out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/host/database.hpp"
#include "layers/rename/plan.hpp"

namespace qorv::layer_rename {

/// Nothing when the table cannot be read.
std::optional<Layers> _nazwy_warstw(const host::Database& db);

struct Outcome {
    int zrobione = 0;
    std::vector<std::string> bledy;  ///< one entry for each rename that failed
};

/// Goes on after a rename that fails. Nothing when the table cannot be written.
std::optional<Outcome> carry_out(const host::Database& db, const std::vector<Rename>& renames);

}  // namespace qorv::layer_rename
