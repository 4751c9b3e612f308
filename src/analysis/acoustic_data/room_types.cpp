/*
 * Keeps the table of room types and turns one row and a volume into the limit that applies. The
 * method starts from the row's ordinary limit, takes the judged bands from its criterion, and puts
 * the large-room limit in its place where the row has one and the volume exceeds it.
 */
#include "analysis/acoustic_data/room_types.hpp"

#include <fmt/format.h>

namespace qorv::acoustics {

// A yellow circle marks a value that is still to be confirmed against the text of the standard.
// clang-format off
const std::array<RoomType, 9> PROGI{{
    // name                               criterion                 limit  large room        STI  source
    {"Sala lekcyjna / wykladowa (mowna)", Criterion::TimeAndSpeech, 0.6,   {},               0.6, "Tabl.1 🟡 (zalec. 0,5)"},
    {"Audytorium / aula / sala rozpraw",  Criterion::TimeAndSpeech, 0.6,   {},               0.6, "Tabl.1 🟡"},
    {"Sala / hala sportowa",              Criterion::Time,          1.5,   {{5000.0, 1.8}},  {},  "Tabl.2"},
    {"Hala basenowa",                     Criterion::Time,          1.8,   {{5000.0, 2.2}},  {},  "Tabl.2"},
    {"Zlobek / przedszkole",              Criterion::Time,          0.4,   {},               {},  "Tabl.2"},
    {"Swietlica / jadalnia / stolowka",   Criterion::Time,          0.6,   {},               {},  "Tabl.2"},
    {"Biuro open-space",                  Criterion::Absorption,    1.1,   {},               {},  "Tabl.3"},
    {"Call center",                       Criterion::Absorption,    1.3,   {},               {},  "Tabl.3"},
    {"Poczekalnia szpitalna",             Criterion::Absorption,    0.8,   {},               {},  "Tabl.3 🟡"},
}};
// clang-format on

Threshold RoomType::threshold(double V) const {
    Threshold prog{rodzaj, judged_bands(rodzaj), std::string(zrodlo), STI, cel};
    // The wording carries the direction of the comparison: a time may not exceed its limit, while
    // A/S has to reach it.
    prog.cel_opis = prog.limits_time() ? "max T" : "min A/S";
    if (large) {
        // The boundary belongs to the smaller room: a sports hall of exactly 5000 m3 keeps 1.5 and
        // reads "max T (V<=5000 m3)", while one of 5001 m3 gets 1.8 and "(V>5000 m3)".
        const bool within = V <= large->V;
        prog.cel = within ? cel : large->cel;
        prog.cel_opis += fmt::format(" (V{}{:g} m3)", within ? "<=" : ">", large->V);
    }
    return prog;
}

}  // namespace qorv::acoustics
