// The drawing's unit. Where it is not metric, quantities stay in drawing units and say so.
#pragma once

#include <array>
#include <string>

namespace qorv::roof {

struct MetricUnit {
    int insunits;
    double metres;
    double per_centimetre;
};

inline constexpr std::array<MetricUnit, 3> DO_M = {{
    {4, 0.001, 10.0},
    {5, 0.01, 1.0},
    {6, 1.0, 0.01},
}};

/// "96.00 m²" and "3.00 m".
std::string _fmt_pole(double pow_units);
std::string _fmt_dl(double dl_units);

struct Overhang {
    double units = 0.0;
    std::string opis;  ///< for messages: "50 cm"
};

Overhang _okap_na_jednostki(double okap_cm);

}  // namespace qorv::roof
