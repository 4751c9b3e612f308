// Layers. The suite creates them on demand and never restyles one that exists.
#pragma once

#include <span>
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

struct NamedLayer {
    std::string_view name;
    LayerStyle style;
};

/// Creates as much of a set of layers as the host will take: a property that fails is left out, and a layer
/// that fails does not stop the others.
void ensure_layers(const Database& database, std::span<const NamedLayer> layers);

}  // namespace qorv::host
