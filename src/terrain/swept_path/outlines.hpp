// Stylised plan views of the vehicle standing on stations of its sweep.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "terrain/swept_path/sweep.hpp"

namespace qorv::swept_path {

/// The closed shapes repeat their first point.
struct Outline {
    Points obrys;                   ///< the body, its front corners bevelled
    std::array<Points, 4> kola;     ///< the wheels: front left, front right, rear left, rear right
    Points detal;                   ///< the line of the windscreen or of the cab
    std::optional<Points> naczepa;  ///< the trailer
};

/// The start, the apex and the end, each once.
std::vector<std::size_t> default_stations(const Sweep& sweep, double L, double krok);

/// One outline for each of the stations, which must exist in a sweep of at least two.
std::vector<Outline> sylwetka_pojazdu(const Sweep& sweep, const Unit& unit, std::string_view pojazd,
                                      std::span<const std::size_t> stacje);

}  // namespace qorv::swept_path
