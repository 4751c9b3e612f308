// The graphic scale bar: what it stands for, how long that is on paper, and its figure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/ops.hpp"

namespace qorv::scale_bar {

inline constexpr double DEF_WARTOSC = 10.0;
inline constexpr std::string_view DEF_JEDNOSTKA = "m";
inline constexpr double DEF_SKALA = 100.0;
inline constexpr std::int64_t DEF_PODZIALY = 5;

struct Options {
    double wartosc = DEF_WARTOSC;          ///< the real length of the whole bar
    std::string jednostka{DEF_JEDNOSTKA};  ///< its unit, as it is written on the bar
    double skala = DEF_SKALA;              ///< N of 1:N
    std::int64_t podzialy = DEF_PODZIALY;  ///< the number of divisions, at least 1

    /// Millimetres on paper, which are drawn as drawing units. An unknown unit measures as metres.
    double dlugosc() const;
};

struct Bar {
    Ops ops;            ///< with the lower-left corner of the bar at the origin
    std::int64_t krok;  ///< every so many ticks carry a label
};

// Both raise for a bar that no sheet could hold: too many divisions, or a length out of all proportion.

Bar _buduj(double dlugosc, std::int64_t podzialy, double wartosc, const std::string& jednostka);

struct Legibility {
    std::string text;
    bool thinned;
};

/// Says how the labels will fit, before the bar is drawn.
Legibility _podglad_czytelnosci(const Options& options);

}  // namespace qorv::scale_bar
