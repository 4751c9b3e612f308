// Text entities beyond what a drawing operation can say: styles, labels and multi-line text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "binding/host/database.hpp"

namespace qorv::host {

/// The id of a text style. Without one, a text keeps the style that the host gives it.
using TextStyle = std::optional<ObjectId>;

/// The style of that name as it is, or else a new one on the font; nothing when the host refuses.
TextStyle find_or_add_text_style(const Database& database, std::string_view name, std::string_view font_file);

void set_text_style(Entity& text, const TextStyle& style);

// Single-line texts. A new one is in no drawing yet.

Entity new_text(const Text& text, const TextStyle& style);

/// A text that the host will not turn comes level, where `_buduj` would raise.
Entity new_turned_or_level_text(Text text);

/// The content of a single-line text; nothing for any other entity, an untyped one included.
std::optional<std::string> single_line_content(const Entity& entity);

// Labels: single-line texts that stand at a point of space and are rewritten in place.

Entity new_label(Point3 at, std::string_view text, double height);

void set_label_text(Entity& label, std::string_view text);
void set_label_position(Entity& label, Point3 at);

/// Puts the middle of the whole text on the point.
void centre_label(Entity& label, Point3 at);

/// Moves an aligned text, keeping the way in which it is aligned.
void realign_label(Entity& label, Point3 at);

// Multi-line texts. "\P" starts a paragraph, and field codes are the host's to evaluate.

/// Hangs from its upper-left corner.
Entity new_mtext(Point corner, std::string_view contents, double height);

Entity new_centred_mtext(Point centre, std::string_view contents, double height, double rotation);

}  // namespace qorv::host
