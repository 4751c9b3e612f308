/*
 * Hands the corners to `qorv_opis_core` for numbering, with the text height passed through
 * `require_finite` first.
 */
#include "binding/suite/numbering.hpp"

#include "binding/runtime/python.hpp"
#include "common/arithmetic.hpp"

namespace qorv::suite {

void numeruj_punkty(const Points& corners, double text_height, bool zamknieta) {
    runtime::import("qorv_opis_core")
        .attr("numeruj_punkty")(corners, require_finite(text_height), "zamknieta"_a = zamknieta);
}

}  // namespace qorv::suite
