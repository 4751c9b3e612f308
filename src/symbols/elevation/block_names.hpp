// A marker's block name is all that the drawing knows about it:
//
//     QORV_POZIOM_<style>_<C or M>_<digit height in hundredths>_<clock>_<counter>[_R]
//
// The value is part of the definition, so each marker has a name of its own. "_R" marks a typed value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "symbols/elevation/marker.hpp"

namespace qorv::elevation {

/// The one definition of the base marker, the datum ±0,000.
inline constexpr std::string_view BASE_NAME = "QORV_RZEDNE_BAZA";

/// Lives as long as the module is loaded.
class NameMaker {
public:
    /// Differs from the names made before, but not surely from those that a drawing brings with it.
    std::string _unikalna_nazwa(const Marking& marking);

private:
    std::int64_t licznik_ = 0;
};

/// Nothing for the name of any other block, the base marker's too.
std::optional<Marking> _parsuj_nazwe(std::string_view nazwa);

}  // namespace qorv::elevation
