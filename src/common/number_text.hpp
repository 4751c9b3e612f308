// Numbers read from and written as text, whatever the locale of the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

namespace detail {
bool read_short_decimal(std::string_view text, double& value);
std::optional<double> parse_any_float(std::string_view text);
}  // namespace detail

/// Python's float(): blanks around the number, a sign, underscores between digits, "inf" and "nan".
/// For file formats that must tell a non-finite number from a word; everything else uses parse_number.
// Inline, so that a loop over millions of fields gets the value in a register: an optional returned from a
// call passes through memory, and its flag is read back wider than it was written, at a stall.
inline std::optional<double> parse_float(std::string_view text) {
    if (double value = 0.0; detail::read_short_decimal(text, value)) return value;
    return detail::parse_any_float(text);
}

/// A finite number with a decimal point: "nan", "inf" and "1e999" are as unreadable as any other word.
std::optional<double> parse_number(std::string_view text);

/// A finite number as a user types it, with a decimal point or a decimal comma.
std::optional<double> parse_entry(std::string_view text);

/// The same, if it is above zero.
std::optional<double> parse_positive(std::string_view text);

/// Python's int() in base ten; nothing beyond 64 bits.
std::optional<std::int64_t> parse_integer(std::string_view text);

/// A number with a decimal point, less its fraction; nothing beyond 64 bits.
std::optional<std::int64_t> parse_truncated(std::string_view text);

/// The "%g" form: 500, 2.5, 1e+06.
std::string _fmt(double value);

/// The shortest text that reads back as the same number, as Python prints it: 500.0, 0.1, 1e+16.
std::string float_repr(double value);

/// A fixed number of decimals behind a decimal comma: 12,50.
std::string with_comma(double value, int decimals);

}  // namespace qorv
