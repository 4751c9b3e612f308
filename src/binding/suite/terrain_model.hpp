// qorv_geo_core, the terrain model. Its points and triangles stay the lists that it gave.
#pragma once

#include <optional>

#include "binding/runtime/python.hpp"

namespace qorv::suite {

class TerrainModel {
public:
    /// Raises ImportError when the module, or one of the three functions, is missing.
    TerrainModel() : TerrainModel(runtime::import("qorv_geo_core")) {}

    py::object dedup_xyz(py::handle points) const { return dedup_xyz_(points); }

    /// Of the points' positions in plan.
    py::object delaunay(py::handle points) const;

    std::optional<double> interp_z(py::handle points, py::handle triangles, Point p) const;

private:
    explicit TerrainModel(const py::module_& library);

    py::object delaunay_, interp_z_, dedup_xyz_;
};

}  // namespace qorv::suite
