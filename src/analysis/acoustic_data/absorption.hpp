// How much sound the materials and the objects of a room absorb.
#pragma once

#include <array>
#include <string_view>

#include "common/acoustic_bands.hpp"

namespace qorv::acoustics {

struct NamedBands {
    std::string_view name;
    Bands bands;
};

// clang-format off

/// Absorption coefficients.
inline constexpr std::array<NamedBands, 10> MATERIALY{{
    //                                       125   250   500   1000  2000  4000 Hz
    {"Tynk cem.-wap. na murze",             {0.02, 0.02, 0.03, 0.04, 0.05, 0.05}},
    {"Beton surowy",                        {0.01, 0.02, 0.04, 0.06, 0.08, 0.10}},
    {"Beton gladki / malowany",             {0.01, 0.01, 0.02, 0.02, 0.02, 0.05}},
    {"Cegla nietynkowana",                  {0.02, 0.02, 0.03, 0.04, 0.05, 0.07}},
    {"Szklo pojedyncze",                    {0.18, 0.06, 0.04, 0.03, 0.02, 0.02}},
    {"Szyba zespolona",                     {0.10, 0.07, 0.05, 0.03, 0.02, 0.02}},
    {"Drewno / boazeria na legarach",       {0.15, 0.11, 0.10, 0.07, 0.06, 0.07}},
    {"Parkiet na betonie",                  {0.04, 0.04, 0.07, 0.06, 0.06, 0.07}},
    {"Wykladzina dywanowa (cienka)",        {0.03, 0.09, 0.25, 0.31, 0.33, 0.44}},
    {"Sufit akust. welna szkl. 40 mm",      {0.60, 0.95, 1.00, 1.00, 1.00, 1.00}},
}};

/// The equivalent absorption area of one person or one seat.
inline constexpr std::array<NamedBands, 2> OBIEKTY{{
    {"Publicznosc [m2/os]",                 {0.25, 0.35, 0.42, 0.46, 0.50, 0.50}},
    {"Fotele tapicerowane puste [m2/szt]",  {0.49, 0.66, 0.80, 0.88, 0.82, 0.70}},
}};

// clang-format on

}  // namespace qorv::acoustics
