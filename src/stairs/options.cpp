/*
 * Turns loose input into values that the stair options can hold: step counts are limited before
 * they become integers, and flight types are read from dialog labels or named by a fixed token.
 */
#include "stairs/options.hpp"

#include "common/arithmetic.hpp"
#include "common/text.hpp"

namespace qorv::stairs {

// The check comes before the cast, because converting a double that does not fit an int is
// undefined.
int checked_steps(double count) { return static_cast<int>(checked_count(count, 10'000)); }

std::string_view token_of(FlightType type) {
    switch (type) {
        case FlightType::TwoFlights: return "dwubiegowy";
        case FlightType::QuarterTurn: return "l90";
        case FlightType::Winder: return "winder";
        case FlightType::Scissor: return "nozycowy";
        case FlightType::Single: break;
    }
    return "pojedynczy";
}

// "L-ksztaltne (90°)" is recognised by its "l-"; a text that matches nothing, an empty one
// included, is a single flight.
FlightType _typ_token(std::string_view label) {
    const std::string text = to_lower(trim(label));
    if (text.starts_with("dwubiegowy")) return FlightType::TwoFlights;
    if (text.starts_with("l-") || text.starts_with("l ")) return FlightType::QuarterTurn;
    if (text.starts_with("zabiegowe") || contains(text, "winder")) return FlightType::Winder;
    if (text.starts_with("nozycowy")) return FlightType::Scissor;
    return FlightType::Single;
}

}  // namespace qorv::stairs
