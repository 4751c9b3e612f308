// What the user chooses for a diagram.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/sun_path/solar.hpp"

namespace qorv::sun_path {

inline constexpr double DEF_SZER = 50.06;
inline constexpr int DEF_MIESIAC = 6;
inline constexpr int DEF_DZIEN = 21;
inline constexpr double DEF_PROMIEN = 500.0;

struct City {
    std::string_view name;
    double szer;
};

inline constexpr std::array<City, 18> MIASTA{{
    {"Białystok", 53.13},
    {"Bydgoszcz", 53.12},
    {"Gdańsk", 54.35},
    {"Gorzów Wielkopolski", 52.73},
    {"Katowice", 50.26},
    {"Kielce", 50.87},
    {"Kraków", 50.06},
    {"Lublin", 51.25},
    {"Łódź", 51.77},
    {"Olsztyn", 53.78},
    {"Opole", 50.67},
    {"Poznań", 52.41},
    {"Rzeszów", 50.04},
    {"Szczecin", 53.43},
    {"Toruń", 53.01},
    {"Warszawa", 52.23},
    {"Wrocław", 51.11},
    {"Zielona Góra", 51.94},
}};

struct Options {
    double szer;  ///< latitude in degrees, north positive
    int mies;
    int dzien;
    double R;  ///< of the horizon, in drawing units

    SolarDay day() const { return {radians(szer), _deklinacja(_dzien_roku(mies, dzien))}; }
};

/// Takes the month and the day as they were typed: cuts their fractions off and keeps them in the calendar.
Options make_options(double szer, double mies, double dzien, double R);

/// At most two decimals, without trailing zeros: 50.06, 52.4, 500.
std::string _fmt(double value);

}  // namespace qorv::sun_path
