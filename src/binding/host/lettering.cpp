/*
 * Creates single-line, multi-line and attribute texts, and finds or adds the text styles they use.
 * A style travels as an optional id: find_or_add_text_style supplies it, and in_style applies it
 * only when it is there. Heights and rotations set here go through require_finite before they
 * reach the host.
 */
#include "binding/host/lettering.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {
namespace {

// The text is moved in and out again, so it has one owner throughout and the helpers can be nested
// around a new entity.
Entity in_style(Entity text, const TextStyle& style) {
    if (style) text.call("setTextStyle", style->native());
    return text;
}

Entity lettered_like(const Attribute& attribute, Entity text) {
    text.call("setHeight", require_finite(attribute.height));
    return in_style(std::move(text), attribute.style);
}

}  // namespace

TextStyle find_or_add_text_style(const Database& database, std::string_view name,
                                 std::string_view font_file) {
    // Opened for write even though the lookup only reads, because the same table may have to take
    // the new record below.
    const auto table = take_opened(database.native().attr("getTextStyleTable")(open_mode(Mode::Write)));
    if (!table) return std::nullopt;
    // An existing style wins, and font_file is then ignored.
    if (const auto found = take_opened(table->call("getAt", name, open_mode(Mode::Read)))) return found->id();

    const Object record(api("QxDbTextStyleTableRecord")());
    record.call("setName", name);
    record.call("setFileName", font_file);
    if (!is_ok(table->call("add", record.native()))) return std::nullopt;
    // The id is read only after the add has succeeded, since the database assigns it.
    return record.id();
}

Entity new_text(const Text& text, const TextStyle& style) { return in_style(_buduj(text), style); }

std::optional<std::string> single_line_content(const Entity& entity) {
    // The name of the Python type must match exactly, so a type derived from it gives nothing too.
    if (entity.class_name() != "QxDbText") return std::nullopt;
    const py::object content = entity.call("textString");
    // None becomes an empty text, which keeps it apart from the nothing that means another kind of
    // entity.
    return content.is_none() ? std::string() : runtime::to_text(content);
}

Entity new_centred_mtext(Point centre, std::string_view contents, double height, double rotation) {
    Entity text = new_entity("QxDbMText");
    text.call("setDatabaseDefaults");
    text.call("setLocation", point3d(centre));
    text.call("setTextHeight", require_finite(height));
    text.call("setRotation", require_finite(rotation));
    // With this attachment the location set above is the middle of the text, not a corner.
    text.call("setAttachment", api("QxDbMText").attr("kMiddleCenter"));
    text.call("setContents", contents);
    return text;
}

Entity new_attribute_definition(const Attribute& attribute, std::string_view prompt) {
    const py::tuple arguments = py::make_tuple(point3d(attribute.at), "", attribute.tag, prompt);
    return lettered_like(attribute, new_entity("QxDbAttributeDefinition", arguments));
}

bool append_attribute(const Database& database, Entity& reference, const Attribute& attribute,
                      std::string_view value) {
    // The constructor below takes a style in any case, so without one the text style that the
    // database reports is passed.
    const py::object style =
        attribute.style ? attribute.style->native() : database.native().attr("textstyle")();
    const py::tuple arguments = py::make_tuple(point3d(attribute.at), value, attribute.tag, style);
    const Entity text = lettered_like(attribute, new_entity("QxDbAttribute", arguments));
    reference.call("appendAttribute", text.native());
    return !text.id().is_null();  // only what the database has taken has an id
}

}  // namespace qorv::host
