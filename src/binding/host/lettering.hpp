// Text beyond a drawing operation: text styles, the attributes of blocks, and multi-line text.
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

/// A new single-line text that is in no drawing yet.
Entity new_text(const Text& text, const TextStyle& style);

/// The content of a single-line text; nothing for any other entity, an untyped one included.
std::optional<std::string> single_line_content(const Entity& entity);

/// A new multi-line text, centred on its point. Field codes in the contents are the host's to evaluate.
Entity new_centred_mtext(Point centre, std::string_view contents, double height, double rotation);

/// A visible, horizontal attribute that starts at its point.
struct Attribute {
    std::string_view tag;
    Point at;
    double height;
    TextStyle style;
};

/// A new definition without a default value.
Entity new_attribute_definition(const Attribute& attribute, std::string_view prompt);

/// Gives a value to a block reference that is already in the database.
[[nodiscard]] bool append_attribute(const Database& database, Entity& reference, const Attribute& attribute,
                                    std::string_view value);

}  // namespace qorv::host
