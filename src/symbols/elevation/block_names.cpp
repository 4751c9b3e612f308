/*
 * Packs a marking into a block name and reads it back; both directions share the prefix, the
 * underscore and the field order, so one cannot change without the other.
 */
#include "symbols/elevation/block_names.hpp"

#include <fmt/format.h>

#include <chrono>

#include "common/arithmetic.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::elevation {
namespace {

constexpr std::string_view level_prefix = "QORV_POZIOM_";

std::int64_t clock_stamp() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count() % 1'000'000;
}

}  // namespace

// The counter rises with each call, so two names from one maker differ even within the same
// second. The height is kept in whole hundredths: 2.5 becomes 250, and so does 2.504.
std::string NameMaker::_unikalna_nazwa(const Marking& marking) {
    return fmt::format("{}{}_{}_{}_{}_{}{}", level_prefix, keyword(marking.wariant),
                       marking.unit == Unit::Centimetre ? "C" : "M", round_to_integer(marking.h * 100.0),
                       clock_stamp(), ++licznik_, marking.by_hand ? "_R" : "");
}

std::optional<Marking> _parsuj_nazwe(std::string_view nazwa) {
    if (!nazwa.starts_with(level_prefix)) return std::nullopt;
    const auto fields = split(nazwa.substr(level_prefix.size()), '_');
    const auto wariant = style_of(fields.front());
    if (!wariant || fields.size() < 3) return std::nullopt;
    // Any second field but C reads as metres, and a height that does not parse becomes 0, which
    // stands for the drawing's text height.
    return Marking{.wariant = *wariant,
                   .unit = fields[1] == "C" ? Unit::Centimetre : Unit::Metre,
                   .h = static_cast<double>(parse_integer(fields[2]).value_or(0)) / 100.0,
                   .by_hand = fields.size() > 3 && fields.back() == "R"};
}

}  // namespace qorv::elevation
