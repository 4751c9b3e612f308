/*
 * Builds and changes text entities through the host's named methods. The functions that make a
 * text return the entity to the caller, while the setters change the one handed in. Heights must
 * be finite before they reach the host.
 */
#include "binding/host/texts.hpp"

#include <utility>

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {

TextStyle find_or_add_text_style(const Database& database, std::string_view name,
                                 std::string_view font_file) {
    // Opened for write from the start, since a missing style is added to this same table.
    const auto table = take_opened(database.native().attr("getTextStyleTable")(open_mode(Mode::Write)));
    if (!table) return std::nullopt;
    // A style that exists is returned untouched, so the font file counts only for a new one.
    if (const auto found = take_opened(table->call("getAt", name, open_mode(Mode::Read)))) return found->id();

    const Object record(api("QxDbTextStyleTableRecord")());
    record.call("setName", name);
    record.call("setFileName", font_file);
    if (!is_ok(table->call("add", record.native()))) return std::nullopt;
    return record.id();
}

void set_text_style(Entity& text, const TextStyle& style) {
    if (style) text.call("setTextStyle", style->native());
}

Entity new_text(const Text& text, const TextStyle& style) {
    Entity entity = _buduj(text);
    set_text_style(entity, style);
    return entity;
}

Entity new_turned_or_level_text(Text text) {
    // Takes the angle out of the text, so that it is built level and a refused turn costs only the
    // angle. With a rotation of 0.5 the text is built at 0.0 and then turned to 0.5.
    const double rotation = std::exchange(text.rotation, 0.0);
    Entity entity = _buduj(text);
    if (rotation != 0.0) runtime::ignore_errors([&] { entity.set_rotation(rotation); });
    return entity;
}

std::optional<std::string> single_line_content(const Entity& entity) {
    if (entity.class_name() != "QxDbText") return std::nullopt;
    const py::object content = entity.call("textString");
    // None counts as an empty text, which keeps "nothing" for entities of another class.
    return content.is_none() ? std::string() : runtime::to_text(content);
}

Entity new_label(Point3 at, std::string_view text, double height) {
    Entity label = new_entity("QxDbText", py::make_tuple(point3d(at), text));
    label.call("setHeight", require_finite(height));
    return label;
}

void set_label_text(Entity& label, std::string_view text) { label.call("setTextString", text); }
void set_label_position(Entity& label, Point3 at) { label.call("setPosition", point3d(at)); }

void centre_label(Entity& label, Point3 at) {
    const py::object modes = api("QxDb");
    label.call("setHorizontalMode", modes.attr("kTextMid"));
    label.call("setVerticalMode", modes.attr("kTextVertMid"));
    // Comes after both modes, because the host aligns the text by the modes in force at that
    // moment.
    realign_label(label, at);
}

void realign_label(Entity& label, Point3 at) {
    label.call("setAlignmentPoint", point3d(at));
    // Works from the alignment point, so the point has to be set first.
    label.call("adjustAlignment");
}

Entity new_mtext(Point corner, std::string_view contents, double height) {
    Entity text = new_entity("QxDbMText");
    text.call("setDatabaseDefaults");
    text.call("setLocation", point3d(corner));
    text.call("setTextHeight", require_finite(height));
    text.call("setContents", contents);
    return text;
}

Entity new_centred_mtext(Point centre, std::string_view contents, double height, double rotation) {
    Entity text = new_mtext(centre, contents, height);
    text.set_rotation(rotation);
    // The centre was handed over as the location of the text. This attachment puts the middle of
    // the text there instead of its upper-left corner.
    text.call("setAttachment", api("QxDbMText").attr("kMiddleCenter"));
    return text;
}

}  // namespace qorv::host
