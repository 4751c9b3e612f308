// The markers of the drawing. Each is a block reference in model space, whichever space is current.
#pragma once

#include <string_view>
#include <vector>

#include "binding/host/references.hpp"
#include "symbols/elevation/block_names.hpp"

namespace qorv::elevation {

struct Level {
    host::PlacedBlock block;
    Marking marking;
};

/// The markers that take part in a recompute, which those with typed values do not.
struct Markers {
    std::vector<host::PlacedBlock> baze;
    std::vector<Level> poziomy;
};

/// Blind to the markers of a drawing opened from a file.
Markers _enum_markery(const host::Database& db);

Markers _enum_markery_com(const host::ComDocument& doc);

/// With the drawing's text height in place of a digit height that is not given.
Marking with_height(Marking marking);

/// A base definition that the drawing already holds is reused as it is.
[[nodiscard]] bool insert_base(const Marking& marking, Point at);

/// Under a name that the drawing does not hold yet; on the current layer unless `layer` is given.
[[nodiscard]] bool insert_level(NameMaker& names, const Marking& marking, const Ops& ops, Point at,
                                double rot = 0.0, std::string_view layer = {});

/// A new reference in place of a deleted one, to the same definition and on the same layer.
[[nodiscard]] bool put_back(const host::PlacedBlock& block);

}  // namespace qorv::elevation
