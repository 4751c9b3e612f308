// The layers that a drawing already has, to be listed and renamed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/host/database.hpp"

namespace qorv::host {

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
};

}  // namespace qorv::host
