/*
 * Guards floating-point operations with exceptions; round_to_integer and checked_count both rely
 * on to_integer for the range check and the cast.
 */
#include "common/arithmetic.hpp"

#include <fmt/format.h>

#include <cmath>

#include "common/errors.hpp"
#include "common/number_text.hpp"

namespace qorv {

double divide(double a, double b) {
    if (b == 0.0) throw ZeroDivisionError();
    return a / b;
}

double floor_mod(double a, double b) {
    if (b == 0.0) throw ZeroDivisionError();
    const double remainder = std::fmod(a, b);
    if (remainder == 0.0) return std::copysign(0.0, b);
    // fmod takes the sign of the dividend: for -7 and 3 it gives -1, the signs differ, and -1 + 3
    // = 2.
    return (remainder < 0.0) == (b < 0.0) ? remainder : remainder + b;
}

double checked_sqrt(double value) {
    if (value < 0.0) throw ValueError("math domain error");
    return std::sqrt(value);
}

double require_finite(double value, std::string_view message) {
    if (!std::isfinite(value)) throw ValueError(std::string(message));
    return value;
}

std::int64_t to_integer(double value) {
    if (std::isnan(value)) throw ValueError("cannot convert float NaN to integer");
    if (std::isinf(value)) throw OverflowError("cannot convert float infinity to integer");
    // 2^63 itself is refused, being one more than the greatest 64-bit integer, while -2^63 fits.
    // The cast below is undefined outside this range.
    if (value < -0x1p63 || value >= 0x1p63) throw OverflowError("int too large to convert");
    return static_cast<std::int64_t>(value);
}

std::int64_t round_to_integer(double value) { return to_integer(std::nearbyint(value)); }

double round_to(double value, int decimals) {
    // Scaling by a power of ten would round twice; the decimal text is rounded once and exactly.
    return parse_float(fmt::format("{:.{}f}", value, decimals)).value_or(value);
}

std::size_t checked_count(double count, std::size_t limit, std::string_view what) {
    // NaN passes this test and the one for negatives, then raises ValueError in to_integer. A
    // count of 4.9 gives 4.
    if (count > static_cast<double>(limit)) {
        throw MemoryError(fmt::format("zbyt wiele {} ({:g}, najwyzej {})", what, count, limit));
    }
    return count < 0.0 ? 0 : static_cast<std::size_t>(to_integer(count));
}

}  // namespace qorv
