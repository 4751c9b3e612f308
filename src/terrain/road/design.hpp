// The design data of roads. Lengths are metres, crossfalls and grades percent, speeds km/h.
//
// The tables here are what the module publishes when it loads. The calculations take their values as
// arguments, because a caller may have changed the published ones.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace qorv::road {

struct RoadClass {
    double pas;       ///< lane width
    double pas_tr;    ///< lane width under difficult conditions
    double spadek;    ///< crossfall
    double pobocze;   ///< shoulder
    double awaryjny;  ///< emergency lane, 0 for none
    int Vp;           ///< design speed
};

// clang-format off
inline constexpr std::array<std::pair<std::string_view, RoadClass>, 7> KLASY = {{
    {"A",  {3.75, 3.50, 2.5, 0.75, 3.0, 140}},
    {"S",  {3.50, 3.25, 2.5, 0.75, 2.5, 120}},
    {"GP", {3.50, 3.25, 2.5, 1.00, 0.0, 100}},
    {"G",  {3.50, 3.25, 2.0, 1.25, 0.0,  80}},
    {"Z",  {3.00, 2.75, 2.0, 1.00, 0.0,  60}},
    {"L",  {2.75, 2.50, 2.0, 0.75, 0.0,  50}},
    {"D",  {2.50, 2.25, 2.0, 0.75, 0.0,  40}},
}};

/// The steepest grade under standard and under difficult conditions.
using GradeLimits = std::pair<int, int>;

/// By design speed.
inline constexpr std::array<std::pair<int, GradeLimits>, 12> POCHYLENIE_MAX = {{
    {140, {4,  5}}, {130, {4,  5}}, {120, { 5,  6}}, {110, { 5,  6}},
    {100, {6,  7}}, { 90, {6,  7}}, { 80, { 7,  8}}, { 70, { 7,  8}},
    { 60, {8, 10}}, { 50, {9, 11}}, { 40, {10, 12}}, { 30, {10, 12}},
}};
// clang-format on

inline constexpr double POBOCZE_SPADEK = 8.0;
inline constexpr double ROW_GLEBOKOSC = 0.5;
inline constexpr double ROW_DNO = 0.4;

/// From the top down.
inline constexpr std::array<std::pair<std::string_view, double>, 4> WARSTWY_NAWIERZCHNI = {{
    {"w. scieralna", 0.04},
    {"w. wiazaca", 0.08},
    {"podbudowa zasadnicza", 0.18},
    {"podbudowa pomocnicza", 0.20},
}};

inline constexpr std::array<std::pair<std::string_view, double>, 2> PRZEPUST_SCIANKA = {{
    {"rura", 0.12},
    {"ramka", 0.25},
}};

enum class Earthworks { embankment, cut };

struct Carriageway {
    double lanes;  ///< of both directions together
    double lane_width;
    double crossfall;

    /// Fewer than two lanes count as two.
    Carriageway(const RoadClass& road, double pasy, bool trudne);

    double width() const { return lanes * lane_width; }
};

/// The n of a side slope 1:n of a height.
double skarpa_n(std::string_view klasa, double height);

/// Whether a rising or falling grade is allowed, and the limit applied: that of the nearest speed in the
/// table, the lower of two equally near.
std::pair<bool, int> pochylenie_ok(const std::map<double, GradeLimits>& table, double speed, double grade,
                                   bool trudne);

}  // namespace qorv::road
