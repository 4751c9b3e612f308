#include "binding/host/com.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::host {
namespace {

constexpr const char* prog_id = "Tolvaris.Application";
constexpr const char* other_prog_id = "Vomt.Application";

}  // namespace

std::optional<double> ComEntity::number(const char* property) const {
    return runtime::or_nothing([&] { return runtime::to_float(entity_.attr(property)); });
}

std::optional<bool> ComEntity::flag(const char* property) const {
    return runtime::or_nothing([&] { return runtime::truth(entity_.attr(property)); });
}

std::optional<std::string> ComEntity::text(const char* property) const {
    return runtime::or_nothing([&]() -> std::optional<std::string> {
        const py::object value = entity_.attr(property);
        if (value.is_none()) return std::nullopt;
        return runtime::to_text(value);
    });
}

std::optional<Point3> ComEntity::point(const char* property) const {
    const auto values = numbers(property);
    if (!values || values->size() < 2) return std::nullopt;
    return Point3{(*values)[0], (*values)[1], values->size() > 2 ? (*values)[2] : 0.0};
}

std::optional<std::vector<double>> ComEntity::numbers(const char* property) const {
    return runtime::or_nothing([&] {
        std::vector<double> values;
        for (const py::handle value : entity_.attr(property)) values.push_back(runtime::to_float(value));
        return values;
    });
}

std::optional<Box> ComEntity::bounding_box() const {
    return runtime::or_nothing([&] {
        const py::object corners = entity_.attr("GetBoundingBox")();
        return Box{runtime::item(corners, 0).cast<Point>(), runtime::item(corners, 1).cast<Point>()};
    });
}

ComVertices ComEntity::vertices() const {
    // The older kinds of polyline list a height with each vertex.
    const std::string kind = text("ObjectName").value_or("");
    const std::size_t stride = kind.ends_with("2dPolyline") || kind.ends_with("3dPolyline") ? 3 : 2;
    const auto flat = numbers("Coordinates").value_or(std::vector<double>());

    Points points;
    for (std::size_t i = 0; i + 1 < flat.size(); i += stride) points.push_back({flat[i], flat[i + 1]});
    return {points, flat.size() % stride == 0};
}

ComDocument _polacz_com() {
    const py::module_ client = runtime::import("win32com.client");
    const auto running = runtime::or_nothing([&] { return client.attr("GetActiveObject")(prog_id); });
    const py::object application = running ? *running : client.attr("Dispatch")(prog_id);
    return ComDocument(application.attr("ActiveDocument"));
}

std::optional<ComDocument> _com_doc() {
    const py::module_ client = runtime::import("win32com.client");
    for (const char* name : {prog_id, other_prog_id}) {
        const auto active_document = [&]() -> py::object {
            return client.attr("GetActiveObject")(name).attr("ActiveDocument");
        };
        const py::object document = runtime::or_else(active_document, py::none());
        if (!document.is_none()) return ComDocument(document);
    }
    return std::nullopt;
}

bool _skasuj_com(const ComDocument& document, std::string_view handle) {
    return !runtime::attempt([&] { document.entity(handle).native().attr("Delete")(); });
}

}  // namespace qorv::host
