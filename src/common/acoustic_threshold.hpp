// What PN-B-02151-4 demands of one room: the data library makes it, and the command judges by it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qorv::acoustics {

enum class Criterion {
    Time,           ///< an upper limit of the reverberation time
    TimeAndSpeech,  ///< the same, and a lower limit of the speech transmission index
    Absorption,     ///< a lower limit of the absorption area per floor area
};

/// The name that a criterion has between the modules.
constexpr std::string_view name_of(Criterion criterion) {
    if (criterion == Criterion::Time) return "T";
    return criterion == Criterion::TimeAndSpeech ? "T+STI" : "AS";
}

constexpr Criterion criterion_named(std::string_view name) {
    if (name == name_of(Criterion::Time)) return Criterion::Time;
    return name == name_of(Criterion::TimeAndSpeech) ? Criterion::TimeAndSpeech : Criterion::Absorption;
}

/// Band indices, both included.
struct BandRange {
    std::size_t first;
    std::size_t last;
};

struct Threshold {
    Criterion rodzaj;
    BandRange pasma;
    std::string zrodlo;  ///< the table of the standard
    std::optional<double> STI;
    double cel;
    std::string cel_opis;

    bool limits_time() const { return rodzaj != Criterion::Absorption; }
};

}  // namespace qorv::acoustics
