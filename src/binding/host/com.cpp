#include "binding/host/com.hpp"

#include "binding/runtime/guard.hpp"

namespace qorv::host {

std::optional<double> ComEntity::number(const char* property) const {
    return runtime::or_nothing([&] { return runtime::to_float(entity_.attr(property)); });
}

std::optional<bool> ComEntity::flag(const char* property) const {
    return runtime::or_nothing([&] { return runtime::truth(entity_.attr(property)); });
}

std::optional<std::string> ComEntity::text(const char* property) const {
    return runtime::or_nothing([&] { return runtime::to_text(entity_.attr(property)); });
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

ComDocument _polacz_com() {
    constexpr const char* prog_id = "Tolvaris.Application";
    const py::module_ client = runtime::import("win32com.client");
    const auto running = runtime::or_nothing([&] { return client.attr("GetActiveObject")(prog_id); });
    const py::object application = running ? *running : client.attr("Dispatch")(prog_id);
    return ComDocument(application.attr("ActiveDocument"));
}

}  // namespace qorv::host
