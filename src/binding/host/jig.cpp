/*
 * Builds a Python subclass of the host's jig whose overrides are C++ functions, and turns one drag
 * into a Drag value. The callbacks share a JigState, held by a capsule in the jig's _stan
 * attribute and looked up again at each call. The constructor must have run initialise before any
 * of them, or that attribute is missing. sampler stores the cursor, update builds a preview from
 * it, entity hands the preview out, and run reads the final cursor.
 */
#include "binding/host/jig.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "binding/host/entity.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

constexpr double least_cursor_move = 1e-9;

/// Belongs to one instance of the jig class.
struct JigState {
    Point3 base;
    Point3 cursor;
    std::function<Op(Point)> shape;
    // Filled by initialise before the state reaches Python and emptied when run ends, after which
    // shown_preview gives None.
    std::optional<Entity> shown;

    // The reference is borrowed: the capsule on the jig owns the state, so the jig must outlive
    // its use.
    static JigState& of(py::handle jig) { return *py::capsule(jig.attr("_stan")).get_pointer<JigState>(); }

    Entity _nowa() const { return _buduj(shape(cursor.plan())); }
};

py::object jig_status(const char* name) { return api("QxEdJig").attr(name); }

py::object sample_cursor(py::handle jig) {
    JigState& state = JigState::of(jig);
    const py::object sample = api("QxGePoint3d")();
    py::object status = jig.attr("acquirePoint")(sample, point3d(state.base));
    // Any other status goes back unchanged, and the cursor keeps the last accepted position, which
    // run reports even after a cancel.
    if (!status.equal(jig_status("kNormal"))) return status;

    const Point3 cursor = read_point(sample);
    const Point move = cursor.plan() - state.cursor.plan();
    // Both axes must stay below the limit. From (10, 5), a sample at (10, 5.0000000005) is no
    // change, while (10, 5.1) is a move. Height is not compared, so a change of height alone is
    // not stored.
    if (std::abs(move.x) < least_cursor_move && std::abs(move.y) < least_cursor_move) {
        return jig_status("kNoChange");
    }
    state.cursor = cursor;
    return status;
}

/// When the new preview cannot be built, the previous one stays.
bool update_preview(py::handle jig) {
    JigState& state = JigState::of(jig);
    // _nowa finishes before the assignment starts, so an error cannot touch the old entity.
    // attempt yields a failure, hence the negation.
    return !runtime::attempt([&] { state.shown = state._nowa(); });
}

py::object shown_preview(py::handle jig) {
    const auto& shown = JigState::of(jig).shown;
    return shown ? shown->native() : py::none();
}

}  // namespace

py::object JigClass::subclass(const char* name) {
    const py::object base = api("QxEdJig");
    // Calling the base's own metaclass with name, bases and namespace does what a Python class
    // statement does.
    const py::object type = py::type::handle_of(base)(name, py::make_tuple(base), py::dict());
    const auto method = [&](const char* method_name, auto function) {
        type.attr(method_name) = py::cpp_function(function, py::is_method(type), py::name(method_name));
    };
    method("sampler", sample_cursor);
    method("update", update_preview);
    method("entity", shown_preview);
    method("wynik", [](py::handle jig) { return point3d(JigState::of(jig).cursor); });
    return type;
}

void JigClass::initialise(py::handle jig, Point3 base, Preview preview) {
    // The subclass's __init__ hides the host's, so the host's part of the object has to be
    // initialised explicitly.
    api("QxEdJig").attr("__init__")(jig);
    runtime::ignore_errors([&] { jig.attr("setDispPrompt")(preview.prompt); });

    auto state =
        std::make_unique<JigState>(JigState{base, at_height(preview.cursor), std::move(preview.shape)});
    // While the unique_ptr still owns the state, an error from the shape frees it and leaves the
    // constructor.
    state->shown = state->_nowa();
    jig.attr("_stan") =
        py::capsule(state.release(), [](void* owned) { delete static_cast<JigState*>(owned); });
}

Drag JigClass::run(const py::object& jig) {
    // The traceback of an error may keep the jig alive, so its preview is not left to the collector.
    const struct Dragged {
        JigState& state;
        ~Dragged() { state.shown.reset(); }
    } dragged{JigState::of(jig)};

    const py::object status = jig.attr("drag")();
    const auto is = [&](const char* name) { return status.equal(jig_status(name)); };
    // The cursor is copied into the result before the destructor of dragged drops the preview.
    if (is("kNormal")) return {DragEnd::Picked, dragged.state.cursor};
    return {is("kCancel") || is("kNull") ? DragEnd::Cancelled : DragEnd::Undecided, dragged.state.cursor};
}

}  // namespace qorv::host
