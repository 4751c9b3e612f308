// The units in which a user may say that a drawing is made.
#pragma once

#include <string_view>

namespace qorv {

struct DrawingUnit {
    std::string_view name;
    double metres;
    double millimetres;
};

inline constexpr DrawingUnit millimetre{"mm", 0.001, 1.0};
inline constexpr DrawingUnit centimetre{"cm", 0.01, 10.0};
inline constexpr DrawingUnit metre{"m", 1.0, 1000.0};

}  // namespace qorv
