/*
 * Turns typed slopes and overhangs into numbers, and numbers into labels. Where the unit was
 * chosen beforehand, an entry that cannot be used is replaced by a fallback, so those functions
 * give a value whatever was typed. `_parse_ratio` instead finds the unit in the text itself and
 * returns nothing when it cannot read it.
 */
#include "roof/notation.hpp"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::roof {
namespace {

/// The number that is left when the unit signs are taken out, in their order.
std::optional<double> number_without(std::string_view entry, std::initializer_list<std::string_view> signs) {
    std::string rest(entry);
    for (const std::string_view sign : signs) rest = replace_all(rest, sign, "");
    return parse_entry(rest);
}

double slope_value(SlopeUnit unit, std::string_view raw) {
    const auto value = number_without(raw, {"%", "st", "°"});
    // Only degrees have an upper limit: 120 is kept as a percentage but gives the default as an
    // angle.
    if (!value || *value < 0.0 || (unit == SlopeUnit::Degrees && *value >= 90.0)) return default_slope;
    return std::abs(*value);  // "-0"
}

// The default passes through here like an entry, so its ratio depends on the unit: 35% is 0.35,
// while 35° is about 0.70.
Slope slope_of(SlopeUnit unit, double value) {
    if (unit == SlopeUnit::Percent) return {value / 100.0, _fmt(value) + "%"};
    return {std::tan(radians(value)), _fmt(value) + "°"};
}

std::optional<double> quotient(std::optional<double> rise, std::optional<double> run) {
    if (!rise || !run || *run == 0.0) return std::nullopt;
    return *rise / *run;
}

std::optional<double> tangent(std::optional<double> angle) {
    if (!angle) return std::nullopt;
    return std::tan(radians(*angle));
}

}  // namespace

Slope typed_slope(SlopeUnit unit, std::string_view raw) { return slope_of(unit, slope_value(unit, raw)); }

Slope _przelicz_spadek(SlopeUnit jedn, std::string_view raw) {
    const double value = slope_value(jedn, raw);
    // Zero is replaced here, whereas `typed_slope` lets it through as a level roof.
    return slope_of(jedn, value > 0.0 ? value : default_slope);
}

double _parse_okap(std::string_view raw) {
    const double value = number_without(raw, {"cm"}).value_or(0.0);
    return value > 0.0 ? value : 0.0;
}

std::optional<double> _parse_ratio(std::string_view s) {
    const std::string text = to_lower(s);
    // The colon is looked for first, and its two halves are read as plain numbers: "1:2" gives
    // 0.5, and "1:0" gives nothing.
    if (const auto colon = text.find(':'); colon != text.npos) {
        return quotient(parse_entry(text.substr(0, colon)), parse_entry(text.substr(colon + 1)));
    }
    if (contains(text, "promil") || contains(text, "‰")) {
        return quotient(number_without(text, {"promil", "‰"}), 1000.0);
    }
    if (contains(text, "st") || contains(text, "°") || contains(text, "deg")) {
        // Longer signs come before those they contain. With "st" taken out first, "30 stopni"
        // would leave "30 opni", which is no number.
        return tangent(number_without(text, {"stopnie", "stopni", "st", "°", "deg"}));
    }
    if (contains(text, "%")) return quotient(number_without(text, {"%"}), 100.0);
    return tangent(parse_entry(text));
}

std::string _fmt_deg(double ratio) {
    const double angle = degrees(std::atan(ratio));
    const auto whole = round_to_integer(angle);
    // A difference under 0.05 would print as ".0" or round up to it, so the decimal is dropped:
    // 44.97 gives "45°", 26.57 gives "26.6°".
    if (std::abs(angle - static_cast<double>(whole)) < 0.05) return fmt::format("{}°", whole);
    return fmt::format("{:.1f}°", angle);
}

}  // namespace qorv::roof
