// Single-line texts that stand at a point of space and are rewritten in place.
#pragma once

#include <string_view>

#include "binding/host/entity.hpp"

namespace qorv::host {

/// A new text that is in no drawing yet.
Entity new_label(Point3 at, std::string_view text, double height);

void set_label_text(Entity& label, std::string_view text);
void set_label_position(Entity& label, Point3 at);

/// Puts the middle of the whole text on the point.
void centre_label(Entity& label, Point3 at);

/// Moves an aligned text, keeping the way in which it is aligned.
void realign_label(Entity& label, Point3 at);

}  // namespace qorv::host
