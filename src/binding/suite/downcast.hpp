// qorv_downcast_core, the suite's typed access to entities that the host's binding gives untyped. Every call
// raises when the module is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "binding/host/entity.hpp"

namespace qorv::suite {

/// An entity seen as a curve; valid while the entity is open.
class CurveView {
public:
    struct Middle {
        Point3 at;
        double angle;  ///< the curve's direction there
    };

    explicit CurveView(py::object view) : view_(std::move(view)) {}

    std::optional<double> area() const;
    std::optional<double> length() const;
    std::optional<Middle> middle() const;
    bool is_closed() const;

private:
    py::object view_;
};

bool has_downcast_module();

/// Nothing when the entity is no curve, or this build of the host cannot type it.
std::optional<CurveView> as_curve(const host::Entity& entity);

/// The host's build number, if it can be told.
std::optional<std::int64_t> build_num();

}  // namespace qorv::suite
