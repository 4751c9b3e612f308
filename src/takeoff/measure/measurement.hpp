// A measured length with the place of its label, and how labels are written.
#pragma once

#include <string>

#include "common/point.hpp"

namespace qorv::measure {

inline constexpr const char* QORV_VER = "2026-09-02";

/// The kind under which labels are linked to their sources.
inline constexpr const char* link_kind = "POMIAR";

/// Neither layer plots, so a label that the refresh turned red never reaches paper.
inline constexpr const char* LAYER_OPISY = "Defpoints";
inline constexpr const char* WARSTWA_LINIA = "QORV_POMIAR";

struct LabelStyle {
    double height = 2.5;
    bool horizontal = false;
};

struct Measurement {
    double length;
    std::string text;
    Point3 at;
    double angle = 0.0;  ///< of the measured curve at that point
    std::string source;  ///< its handle, if it has one
};

/// Three decimals behind a point.
std::string length_text(double length);

Point3 _srodek(Point3 a, Point3 b);
double _kat_odcinka(Point3 a, Point3 b);

/// The angle, or its opposite where a text would stand on its head.
double _kat_czytelny(double kat);

inline double label_rotation(const Measurement& measurement, bool horizontal) {
    return horizontal ? 0.0 : _kat_czytelny(measurement.angle);
}

/// The distance in space, labelled half-way.
Measurement straight(Point3 from, Point3 to);

}  // namespace qorv::measure
