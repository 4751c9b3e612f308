// The design vehicles and their official turning corridors, in metres.
#pragma once

#include <optional>
#include <string_view>

namespace qorv::swept_path {

/// A rigid vehicle, or the towing unit of an articulated one.
struct Unit {
    double szer;  ///< width
    double L;     ///< wheelbase
    double FO;    ///< front overhang
    double RO;    ///< rear overhang
};

/// A semi-trailer, or the rear section of a bus.
struct Trailer {
    double L2;     ///< from the hitch back to its axle
    double hitch;  ///< behind the towing unit's rear axle; negative ahead of it
};

struct DesignVehicle {
    std::string_view name;
    double dl;  ///< overall length
    Unit unit;
    std::optional<Trailer> czlon;
};

// clang-format off
inline constexpr DesignVehicle POJAZDY[] = {
    //                          dl      szer  L     FO    RO             L2    hitch
    {"PO osobowy",              5.1,   {1.85, 2.99, 0.9,  1.21}},
    {"PK smieciarka",           9.9,   {2.55, 4.76, 1.52, 3.62}},
    {"PP0 ciezarowy",           12.0,  {2.55, 6.76, 1.55, 3.69}},
    {"A2 autobus 2-osiowy",     13.5,  {2.55, 6.97, 2.72, 3.81}},
    {"A3 autobus 3-osiowy",     15.0,  {2.55, 7.91, 2.63, 4.46}},
    {"AP autobus przegubowy",   18.75, {2.55, 6.17, 2.35, 2.57}, Trailer{4.98, 2.68}},
    {"PN ciezarowy z naczepa",  16.5,  {2.55, 3.79, 1.45, 3.0},  Trailer{7.23, -0.25}},
};
// clang-format on

struct Corridor {
    static constexpr double tolerance = 1e-6;

    double R_zewn;      ///< outer radius
    double R_min_zewn;  ///< least outer radius
    double R_wewn;      ///< inner radius
    double R_proj;      ///< design radius of the turn

    double width() const { return R_zewn - R_wewn; }
    bool admits_outer(double radius) const { return radius <= R_zewn + tolerance; }
    bool admits_inner(double radius) const { return radius >= R_wewn - tolerance; }
};

struct NamedCorridor {
    std::string_view name;
    Corridor radii;
};

// clang-format off
inline constexpr NamedCorridor KORYTARZ[] = {
    {"PO osobowy",              {7.75,  7.35, 4.85, 6.0}},
    {"PK smieciarka",           {10.0,  9.15, 5.75, 8.0}},
    {"PP0 ciezarowy",           {11.8,  11.0, 6.0,  9.0}},
    {"PN ciezarowy z naczepa",  {12.5,  12.0, 6.0,  10.0}},
    {"A2 autobus 2-osiowy",     {12.0,  10.5, 5.0,  9.0}},
    {"A3 autobus 3-osiowy",     {12.0,  10.5, 4.5,  9.0}},
    {"AP autobus przegubowy",   {13.35, 12.0, 7.0,  12.0}},
};
// clang-format on

}  // namespace qorv::swept_path
