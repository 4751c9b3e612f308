/*
 * Takes three functions from a terrain library at construction, so later calls need no look-up and
 * a library lacking one of them yields no object.
 */
#include "binding/suite/terrain_model.hpp"

#include "binding/runtime/sequences.hpp"

namespace qorv::suite {
namespace {

py::object imported(const py::module_& library, const char* name) {
    // Tested beforehand, since getattr alone would raise AttributeError instead of ImportError.
    if (!py::hasattr(library, name)) throw py::import_error(std::string("cannot import name ") + name);
    return py::getattr(library, name);
}

}  // namespace

TerrainModel::TerrainModel(const py::module_& library)
    : delaunay_(imported(library, "delaunay")),
      interp_z_(imported(library, "interp_z")),
      dedup_xyz_(imported(library, "dedup_xyz")) {}

py::object TerrainModel::delaunay(py::handle points) const {
    return delaunay_(runtime::list_of(points, [](py::handle point) {
        // The height is dropped: (2, 3, 7) goes over as (2, 3).
        const auto [x, y, z] = runtime::unpack<3>(point);
        return py::make_tuple(x, y);
    }));
}

std::optional<double> TerrainModel::interp_z(py::handle points, py::handle triangles, Point p) const {
    // None from the library becomes an empty optional.
    return interp_z_(points, triangles, p.x, p.y).cast<std::optional<double>>();
}

}  // namespace qorv::suite
