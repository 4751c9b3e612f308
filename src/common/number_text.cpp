#include "common/number_text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/text.hpp"

namespace qorv {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> EXACT_POWERS_OF_TEN = [] {
    std::array<double, 23> powers{1.0};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10.0;
    return powers;
}();

}  // namespace

/// Most numbers in files are short decimals such as "-7400000.25", and they are read in a few steps: when
/// the digits make a whole number that a double holds and the point shifts it by a power of ten that a double
/// holds too, their quotient is rounded once, and so correctly. Anything else is left to the full reader.
bool detail::read_short_decimal(std::string_view text, double& value) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (negative || *at == '+')) ++at;
    std::uint64_t whole = 0;
    const auto read_digits = [&at, end, &whole] {
        const char* const first = at;
        for (unsigned digit; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) < 10;
             ++at) {
            whole = whole * 10 + digit;
        }
        return static_cast<std::size_t>(at - first);
    };
    std::size_t digits = read_digits(), decimals = 0;
    if (at != end && *at == '.') {
        ++at;
        digits += decimals = read_digits();
    }
    constexpr std::size_t MOST_DIGITS = 15;  // below 10^15 < 2^53, so every such whole number is a double
    if (at != end || digits == 0 || digits > MOST_DIGITS) return false;
    value = static_cast<double>(whole) / EXACT_POWERS_OF_TEN[decimals];
    if (negative) value = -value;
    return true;
}

namespace {

/// Reduces Python's syntax to that of std::from_chars, which knows neither "+" nor digit separators.
/// `storage` backs the result when the text has to be rewritten; an empty result is a malformed text.
std::string_view plain_literal(std::string_view text, std::string& storage) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.find('_') == text.npos) return text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            storage += text[i];
        } else if (i == 0 || i + 1 == text.size() || !is_digit(text[i - 1]) || !is_digit(text[i + 1])) {
            return {};
        }
    }
    return storage;
}

/// What a well-formed literal beyond the range of a double stands for: infinity or zero.
double out_of_range_value(std::string_view literal) {
    const std::size_t mark = std::min(literal.find_first_of("eE"), literal.size());
    const std::string_view mantissa = literal.substr(0, mark);
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mark));
    const auto first_digit = static_cast<double>(mantissa.find_first_of("123456789"));
    const double exponent =
        mark < literal.size() ? detail::parse_any_float(literal.substr(mark + 1)).value_or(0.0) : 0.0;
    const double size = point - first_digit + exponent > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return literal.starts_with('-') ? -size : size;
}

}  // namespace

std::optional<double> detail::parse_any_float(std::string_view text) {
    std::string storage;
    const std::string_view literal = plain_literal(text, storage);
    if (literal.empty() || literal.ends_with(')')) return std::nullopt;  // from_chars would take "nan(1)"
    const char* const end = literal.data() + literal.size();
    double value = 0.0;
    const auto [stop, error] = std::from_chars(literal.data(), end, value);
    if (stop != end) return std::nullopt;
    return error == std::errc::result_out_of_range ? out_of_range_value(literal) : value;
}

std::optional<double> parse_number(std::string_view text) {
    const auto value = parse_float(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> parse_entry(std::string_view text) { return parse_number(replace_all(text, ",", ".")); }

std::optional<double> parse_positive(std::string_view text) {
    const auto value = parse_entry(text);
    return value > 0.0 ? value : std::nullopt;
}

std::optional<std::int64_t> parse_integer(std::string_view text) {
    std::string storage;
    const std::string_view literal = plain_literal(text, storage);
    const char* const end = literal.data() + literal.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(literal.data(), end, value);
    if (stop != end || error != std::errc{}) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parse_truncated(std::string_view text) {
    const auto number = parse_number(text);
    if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::string _fmt(double value) { return fmt::format("{:g}", value); }

std::string float_repr(double value) {
    if (std::isnan(value)) return "nan";
    const std::string text = fmt::format("{}", value);
    return text.find_first_not_of("-0123456789") == text.npos ? text + ".0" : text;
}

std::string with_comma(double value, int decimals) {
    return replace_all(fmt::format("{:.{}f}", value, decimals), ".", ",");
}

}  // namespace qorv
