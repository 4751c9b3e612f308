// Layers. The suite creates them on demand, lists and renames them, and never restyles one that exists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/host/database.hpp"

namespace qorv::host {

enum class LineWeight { Default, Thin, Thick };  // 0.25 mm and 0.50 mm

struct LayerStyle {
    std::optional<int> colour;
    LineWeight weight = LineWeight::Default;
    bool plottable = true;
};

/// What becomes of a new layer when the host raises at its colour or its line weight.
enum class Styling {
    Required,    ///< the error passes, and no layer is made
    BestEffort,  ///< the layer is made without that property
};

class LayerRecord : public Object {
public:
    explicit LayerRecord(Object object) : Object(std::move(object)) {}

    /// True for a layer that came with an external reference.
    bool is_dependent() const;

    /// Needs write access. Gives the host's status, as text, when it refuses the name.
    [[nodiscard]] std::optional<std::string> rename(std::string_view name);
};

class LayerTable : public Object {
public:
    explicit LayerTable(Object object) : Object(std::move(object)) {}

    [[nodiscard]] static std::optional<LayerTable> open(const Database& database, Mode mode);

    bool has(std::string_view name) const { return runtime::truth(call("has", name)); }

    /// In the table's order, without the records whose name is empty or cannot be read.
    std::vector<std::string> names() const;

    [[nodiscard]] std::optional<LayerRecord> layer(std::string_view name, Mode mode) const;

    /// Needs write access, and a name that is free. False when the host refuses the layer.
    [[nodiscard]] bool add(std::string_view name, const LayerStyle& style, Styling styling);
};

/// True when the layer exists afterwards.
bool _zapewnij_warstwe(const Database& database, std::string_view name, const LayerStyle& style,
                       Styling styling = Styling::Required);

struct NamedLayer {
    std::string_view name;
    LayerStyle style;
};

/// Creates as much of a set of layers as the host will take: a property that fails is left out, and a layer
/// that fails does not stop the others.
void ensure_layers(const Database& database, std::span<const NamedLayer> layers);

}  // namespace qorv::host
