// The symbol of the projection method: a truncated cone seen from the side and from its small end.
#pragma once

#include <string>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::projection {

enum class Method { FirstAngle, ThirdAngle };

struct Symbol {
    Method kat;
    double h;  ///< the diameter of the cone's small end

    /// The diameter of its large end, and its length.
    double H() const { return 2.0 * h; }

    /// The method as the user names it.
    std::string_view keyword() const { return kat == Method::FirstAngle ? "1" : "3"; }

    /// With the left end of the axis at the origin.
    Ops draw() const;

    /// Says all there is to say about the symbol, so a definition of this name can be reused.
    std::string block_name() const;
};

}  // namespace qorv::projection
