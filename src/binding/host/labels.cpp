/*
 * Creates single-line texts and edits them in place through host calls. Centring sets the
 * alignment modes and then shares realign_label with later moves.
 */
#include "binding/host/labels.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {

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
    // The modes must be set by now, because adjustAlignment places the text according to them and
    // the alignment point.
    realign_label(label, at);
}

void realign_label(Entity& label, Point3 at) {
    label.call("setAlignmentPoint", point3d(at));
    label.call("adjustAlignment");
}

}  // namespace qorv::host
