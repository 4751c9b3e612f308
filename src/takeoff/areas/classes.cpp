/*
 * Turns a layer name into a room class by keyword, and a host class name into the key of its text
 * by table. The file export uses both, and falls back on bare_type_name where type_key gives null.
 */
#include "takeoff/areas/classes.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "common/text.hpp"

namespace qorv::areas {
namespace {

// Word stems in lower case and without Polish accents, since the lowered layer name is searched
// for them: "schod" finds "SCHODY".
constexpr std::array ISO_KOMUNIKACJA{"korytarz",  "hol",       "holl",     "klatka",  "schod",
                                     "przedsion", "wiatrolap", "wiatroap", "komunik", "podest",
                                     "przejsc",   "ganek",     "hall"};

constexpr std::array ISO_USLUGOWA{"kotlow",  "maszynow",   "rozdziel", "wentylat", "hydrofor", "technicz",
                                  "magazyn", "gospodarcz", "sanitar",  "szatni",   "garderob", "spizarn",
                                  "piwnic",  "garaz",      "smietnik", "portiern", "serwerow", "archiw"};

// Indexed by the number of a RoomClass, so the order must follow that enum.
constexpr std::array ISO_KEY{"pola.iso_uzytkowa", "pola.iso_uslugowa", "pola.iso_komunikacja"};

struct TypeName {
    std::string_view class_name;  ///< without its prefix
    const char* key;
};

constexpr TypeName TYP_KEY[] = {
    {"Polyline", "pola.typ_polilinia"},
    {"2dPolyline", "pola.typ_polilinia"},
    {"3dPolyline", "pola.typ_polilinia"},
    {"Circle", "pola.typ_okrag"},
    {"Ellipse", "pola.typ_elipsa"},
    {"Region", "pola.typ_region"},
    {"Hatch", "pola.typ_kreskowanie"},
    {"Line", "pola.typ_linia"},
    {"Arc", "pola.typ_luk"},
    {"Spline", "pola.typ_splajn"},
};

}  // namespace

RoomClass _klasa_iso(std::string_view warstwa) {
    const std::string name = to_lower(warstwa);
    const auto has_any = [&](std::span<const char* const> keywords) {
        return std::ranges::any_of(keywords, [&](const char* keyword) { return contains(name, keyword); });
    };
    // A layer such as "Korytarz_piwnica" matches both lists, by "korytarz" and "piwnic", and the
    // earlier test makes it Komunikacja.
    if (has_any(ISO_KOMUNIKACJA)) return RoomClass::Komunikacja;
    return has_any(ISO_USLUGOWA) ? RoomClass::Uslugowa : RoomClass::Uzytkowa;
}

const char* text_key(RoomClass room_class) { return ISO_KEY[static_cast<std::size_t>(room_class)]; }

const char* type_key(std::string_view class_name) {
    // "AcDbCircle" is looked up as "Circle"; the match is exact, so a name like "LWPolyline" is
    // not taken for "Polyline" and gives null.
    const auto found = std::ranges::find(TYP_KEY, bare_type_name(class_name), &TypeName::class_name);
    return found != std::end(TYP_KEY) ? found->key : nullptr;
}

std::string bare_type_name(std::string_view class_name) {
    // COM gives class names with either prefix.
    const std::string bare = replace_all(replace_all(class_name, "QxDb", ""), "AcDb", "");
    return bare.empty() ? "?" : bare;
}

}  // namespace qorv::areas
