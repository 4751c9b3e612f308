/*
 * Makes host entities from drawing operations, and opens, measures and erases existing ones.
 * _buduj picks the `make` overload for the shape in an operation and then applies the pen's layer
 * and colour. The result is in no drawing until a caller appends it. Numbers such as radii and
 * angles pass through `require_finite` on their way to the host.
 */
#include "binding/host/entity.hpp"

#include "binding/host/api.hpp"
#include "binding/host/texts.hpp"
#include "binding/runtime/guard.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {
namespace {

Entity make(const Line& line) { return new_line(at_height(line.from), at_height(line.to)); }

Entity make(const Polyline& polyline) {
    Entity entity = new_entity("QxDbPolyline");
    int index = 0;
    for (const Point vertex : polyline.points)
        entity.call("addVertexAt", index++, point2d(vertex), 0.0, 0.0, 0.0);
    // Closing is a flag on the entity, so the first vertex is not added again at the end.
    if (polyline.closed) entity.call("setClosed", true);
    return entity;
}

Entity make(const Arc& arc) {
    return new_entity("QxDbArc", py::make_tuple(point3d(arc.centre), require_finite(arc.radius),
                                                require_finite(arc.start), require_finite(arc.end)));
}

Entity make(const Circle& circle) {
    return new_entity("QxDbCircle", py::make_tuple(point3d(circle.centre), vector3d({0.0, 0.0, 1.0}),
                                                   require_finite(circle.radius)));
}

Entity make(const Solid& solid) {
    Entity entity = new_entity("QxDbSolid");
    int index = 0;
    // All four corners are set. Without `d` the first is repeated, so a triangle goes in as a, b,
    // c, a.
    for (const Point corner : {solid.a, solid.b, solid.c, solid.d.value_or(solid.a)})
        entity.call("setPointAt", index++, point3d(corner));
    return entity;
}

// Centre sets both modes and then the alignment point. The other branch leaves the work to
// `centre_label`; `make` does not call this for Start, so that branch sees the remaining anchors.
void align(Entity& entity, const Text& text) {
    const py::object modes = api("QxDb");
    if (text.anchor == Anchor::Centre) {
        entity.call("setHorizontalMode", modes.attr("TextHorzMode").attr("kTextCenter"));
        entity.call("setVerticalMode", modes.attr("TextVertMode").attr("kTextVertMid"));
        entity.call("setAlignmentPoint", point3d(text.at));
    } else {
        centre_label(entity, at_height(text.at));
    }
}

Entity make(const Text& text) {
    Entity entity = new_label(at_height(text.at), text.text, text.height);
    // Unlike the alignment below, the rotation is not shielded: an error here reaches the caller
    // and no text is returned.
    if (text.rotation != 0.0) entity.set_rotation(text.rotation);
    // A text that the host will not align is still worth drawing, from its position.
    if (text.anchor != Anchor::Start) runtime::ignore_errors([&] { align(entity, text); });
    return entity;
}

}  // namespace

std::optional<Box> Entity::extents() const {
    const py::object extents = api("QxDbExtents")();
    // The host fills the `extents` object passed to it, so its corners mean something only after
    // an ok status. The box is a plan view: heights are dropped.
    if (!is_ok(call("getGeomExtents", extents))) return std::nullopt;
    return Box{read_point(extents.attr("minPoint")()).plan(), read_point(extents.attr("maxPoint")()).plan()};
}

void Entity::set_rotation(double angle) { call("setRotation", require_finite(angle)); }

Entity new_entity(const char* class_name, const py::tuple& arguments) {
    return Entity(Object(api(class_name)(*arguments)));
}

Entity new_line(Point3 from, Point3 to) {
    return new_entity("QxDbLine", py::make_tuple(point3d(from), point3d(to)));
}

Entity new_point(Point at) { return new_entity("QxDbPoint", py::make_tuple(point3d(at))); }

Entity _buduj(const Op& op) {
    // The overload is chosen at compile time for each alternative of the variant, so a new kind of
    // shape does not compile until it has a `make`.
    Entity entity = std::visit([](const auto& shape) { return make(shape); }, op.shape);
    // An empty layer name or an absent colour makes no call, and the entity keeps what the host
    // gave it when it was created.
    if (!op.pen.layer.empty()) entity.set_layer(op.pen.layer);
    if (op.pen.colour) entity.set_colour(*op.pen.colour);
    return entity;
}

std::optional<Entity> open_entity(const ObjectId& id, Mode mode) {
    return take_opened_as<Entity>(api("qxdbOpenQxDbEntity")(id.native(), open_mode(mode), false));
}

std::optional<Entity> open_object(const ObjectId& id, Mode mode) {
    return take_opened_as<Entity>(api("qxdbOpenObject")(id.native(), open_mode(mode)));
}

bool _skasuj(const ObjectId& id) {
    // An object that does not open and a call that raises both end as false, which lets cleanup
    // code call this while another error is on its way.
    const auto erase = [&] {
        auto entity = open_object(id, Mode::Write);
        return entity && entity->erase();
    };
    return runtime::or_else(erase, false);
}

}  // namespace qorv::host
