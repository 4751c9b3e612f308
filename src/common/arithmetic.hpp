// Arithmetic by Python's rules: it raises where C++ would go on with NaN, infinity or undefined behaviour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace qorv {

inline constexpr double pi = std::numbers::pi;

constexpr double radians(double angle) { return angle * (pi / 180.0); }
constexpr double degrees(double angle) { return angle * (180.0 / pi); }

/// a / b; raises ZeroDivisionError.
double divide(double a, double b);

/// The remainder with the sign of the divisor; raises ZeroDivisionError.
double floor_mod(double a, double b);

/// Raises ValueError for a negative argument.
double checked_sqrt(double value);

/// What a calculation says of a result that finite data carried beyond the range of numbers.
inline constexpr std::string_view beyond_range = "wynik poza zakresem liczb";

/// The value itself; raises ValueError with the message when it is NaN or infinite.
double require_finite(double value, std::string_view message = "wartosc musi byc skonczona");

/// Cuts the fraction off; raises ValueError for NaN and OverflowError beyond 64 bits.
std::int64_t to_integer(double value);

/// The nearest whole number, a tie going to the even one; raises like to_integer.
std::int64_t round_to_integer(double value);

/// Rounds the exact binary value to `decimals` places (not negative), a tie going to the even digit.
double round_to(double value, int decimals);

/// The number of items that a size divided by a step asks for, 0 when it is negative. Raises MemoryError
/// above `limit`, so that an absurd entry is refused before it exhausts the host's memory; the message calls
/// the items `what`, a Polish plural in the genitive.
std::size_t checked_count(double count, std::size_t limit, std::string_view what = "elementow");

}  // namespace qorv
