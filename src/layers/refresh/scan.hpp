// Finds the linked results of the current space, has the stale ones recomputed, and shows the outcome in
// their colour.
#pragma once

namespace qorv::refresh {

struct Tally {
    int stale = 0;
    int fresh = 0;
    int legacy = 0;  ///< without stored sources, so neither stale nor fresh
    int healed = 0;  ///< of the stale ones

    int nb() const { return stale + fresh; }
    int czerwone() const { return stale - healed; }
};

/// Never raises. With `verbose` it says what it could not check.
Tally skan_odswiez(bool verbose);

}  // namespace qorv::refresh
