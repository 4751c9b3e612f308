#include "binding/host/attributes.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {
namespace {

Entity lettered_like(const Attribute& attribute, Entity text) {
    text.call("setHeight", require_finite(attribute.height));
    set_text_style(text, attribute.style);
    return text;
}

}  // namespace

Entity new_attribute_definition(const Attribute& attribute, std::string_view prompt) {
    const py::tuple arguments = py::make_tuple(point3d(attribute.at), "", attribute.tag, prompt);
    return lettered_like(attribute, new_entity("QxDbAttributeDefinition", arguments));
}

bool append_attribute(const Database& database, Entity& reference, const Attribute& attribute,
                      std::string_view value) {
    const py::object style =
        attribute.style ? attribute.style->native() : database.native().attr("textstyle")();
    const py::tuple arguments = py::make_tuple(point3d(attribute.at), value, attribute.tag, style);
    const Entity text = lettered_like(attribute, new_entity("QxDbAttribute", arguments));
    reference.call("appendAttribute", text.native());
    return !text.id().is_null();  // only what the database has taken has an id
}

}  // namespace qorv::host
