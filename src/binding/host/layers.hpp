// Layers. The suite creates them on demand and never restyles one that exists.
#pragma once

#include <string_view>

#include "binding/host/database.hpp"

namespace qorv::host {

enum class LineWeight { Default, Thin, Thick };  // 0.25 mm and 0.50 mm

struct LayerStyle {
    std::optional<int> colour;
    LineWeight weight = LineWeight::Default;
    bool plottable = true;
};

/// True when the layer exists afterwards.
bool _zapewnij_warstwe(const Database& database, std::string_view name, const LayerStyle& style);

}  // namespace qorv::host
