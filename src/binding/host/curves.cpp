#include "binding/host/curves.hpp"

#include "binding/host/api.hpp"

namespace qorv::host {

std::optional<Points> polyline_vertices(const Entity& polyline) {
    Points vertices;
    const auto count = runtime::to_int(polyline.call("numVerts"));
    for (std::int64_t index = 0; index < count; ++index) {
        const py::object vertex = api("QxGePoint3d")();
        if (!is_ok(polyline.call("getPointAt", index, vertex))) return std::nullopt;
        vertices.push_back(read_point(vertex).plan());
    }
    return vertices;
}

bool is_closed(const Entity& curve) { return runtime::truth(curve.call("isClosed")); }

std::optional<double> enclosed_area(const Entity& curve) {
    const auto area = value_of(curve.call("getArea"));
    if (!area) return std::nullopt;
    return runtime::real(*area);
}

}  // namespace qorv::host
