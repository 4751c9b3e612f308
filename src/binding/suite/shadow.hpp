// qorv_cien_core, the suite's hours of sunshine.
#pragma once

#include <utility>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::suite {

/// An upright prism: its footprint and its height.
using Obstacle = std::pair<Points, double>;

/// Part of one day at a latitude in degrees; the hours are solar time.
struct SunWindow {
    double latitude;
    int month;
    int day;
    double first_hour;
    double last_hour;
};

class Shadow {
public:
    /// Raises when the module is missing.
    Shadow() : module_(runtime::import("qorv_cien_core")) {}

    double godziny_naslonecznienia(Point at, const std::vector<Obstacle>& przeszkody,
                                   const SunWindow& when) const {
        const py::object result = module_.attr("godziny_naslonecznienia")(
            at, przeszkody, when.latitude, when.month, when.day, when.first_hour, when.last_hour);
        return runtime::real(result["godziny"]);
    }

private:
    py::module_ module_;
};

}  // namespace qorv::suite
