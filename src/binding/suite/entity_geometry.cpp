/*
 * Has `qorv_geom_dxf` measure the entity behind a handle and converts the returned record field by
 * field, or gives nothing when the record is None.
 */
#include "binding/suite/entity_geometry.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::suite {

std::optional<GeometryRecord> geom_z_handle(std::string_view handle) {
    const py::object record = runtime::import("qorv_geom_dxf").attr("geom_z_handle")(handle);
    if (record.is_none()) return std::nullopt;
    // `len`, `area` and `mid` may be None, which leaves the field empty, but their keys must
    // exist.
    return GeometryRecord{.typ = runtime::to_text(record["typ"]),
                          .len = record["len"].cast<std::optional<double>>(),
                          .area = record["area"].cast<std::optional<double>>(),
                          .closed = runtime::truth(record["closed"]),
                          .mid = record["mid"].cast<std::optional<Point>>(),
                          .kat = runtime::real(record["kat"])};
}

}  // namespace qorv::suite
