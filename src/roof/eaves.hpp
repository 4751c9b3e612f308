// The eaves' overhang: the outline of the walls widened into that of the roof.
#pragma once

#include <optional>
#include <span>

#include "roof/outline.hpp"

namespace qorv::roof {

/// True when no two edges cross. Edges that only touch or overlap do not.
bool _polygon_prosty(std::span<const Point> poly);

/// Every edge moved outwards by `d`, with mitred corners. Nothing when the result runs into itself.
std::optional<Points> _offset_obrys(const Outline& outline, double d);

}  // namespace qorv::roof
