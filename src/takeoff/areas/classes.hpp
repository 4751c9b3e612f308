// What the takeoff file says about an object: its type, and the room class that its layer suggests.
#pragma once

#include <string>
#include <string_view>

namespace qorv::areas {

/// After ISO 9836, in the order of the subtotals.
enum class RoomClass { Uzytkowa, Uslugowa, Komunikacja };

/// By keywords anywhere in the name, in any letter case; circulation wins over service.
RoomClass _klasa_iso(std::string_view warstwa);

const char* text_key(RoomClass room_class);

/// The text key of a host class, or null for a class that has no name of its own.
const char* type_key(std::string_view class_name);

/// What stands for such a class: its name without the prefix, or "?".
std::string bare_type_name(std::string_view class_name);

}  // namespace qorv::areas
