// A jig: the pick of a point while a preview follows the cursor. The preview never enters the drawing.
#pragma once

#include <functional>
#include <string>

#include "binding/host/api.hpp"
#include "common/ops.hpp"

namespace qorv::host {

struct Preview {
    std::string prompt;
    Point cursor;  ///< until the first move
    std::function<Op(Point cursor)> shape;
};

enum class DragEnd {
    Picked,
    Cancelled,  ///< Escape, or Enter without a point
    Undecided,  ///< any other status of the host
};

struct Drag {
    DragEnd end;
    Point3 point;  ///< the last position of the cursor
};

/// A subclass of the host's QxEdJig. Its instances are made from the base point of the rubber band and
/// from whatever else the preview depends on.
class JigClass {
public:
    /// `names` name the constructor's arguments. Raises when the host has no jigs.
    template <class... Parameters, class... Names>
    JigClass(const char* name, Preview (*describe)(Point base, Parameters...), const Names&... names)
        : type_(subclass(name)) {
        // Named otherwise, or pybind11 would take it for the constructor of a class of its own.
        type_.attr("__init__") = py::cpp_function(
            [describe](py::handle self, py::handle base, Parameters... parameters) {
                const Point3 from = read_point(base);
                initialise(self, from, describe(from.plan(), parameters...));
            },
            py::is_method(type_), py::name("initialise"), names...);
    }

    /// Makes one jig and lets the user drag it.
    template <class... Arguments>
    [[nodiscard]] Drag drag(Point3 base, const Arguments&... arguments) const {
        return run(type_(point3d(base), arguments...));
    }

    const py::object& native() const { return type_; }

private:
    static py::object subclass(const char* name);
    static void initialise(py::handle jig, Point3 base, Preview preview);
    static Drag run(const py::object& jig);

    py::object type_;
};

}  // namespace qorv::host
