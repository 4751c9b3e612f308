// A slope and an overhang as the user writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorv::roof {

enum class SlopeUnit { Degrees, Percent };

/// In either unit.
inline constexpr double default_slope = 35.0;

struct Slope {
    double ratio;      ///< rise over run
    std::string etyk;  ///< the label, in the unit that the user chose: "35°", "12.5%"
};

/// An entry at the command line. One that is unreadable, negative, or vertical and beyond gives the default.
Slope typed_slope(SlopeUnit unit, std::string_view raw);

/// The window's field, where zero gives the default too.
Slope _przelicz_spadek(SlopeUnit jedn, std::string_view raw);

/// Centimetres; 0 unless the entry is a positive number.
double _parse_okap(std::string_view raw);

/// The ratio of a slope in any notation: "1:2", "25‰", "30 st", "12%"; a bare number is degrees.
std::optional<double> _parse_ratio(std::string_view s);

/// A ratio as an angle: "45°", "26.6°".
std::string _fmt_deg(double ratio);

}  // namespace qorv::roof
