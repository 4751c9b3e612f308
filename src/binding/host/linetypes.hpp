// The linetypes of a drawing.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "binding/host/database.hpp"

namespace qorv::host {

class LinetypeTable : public Object {
public:
    explicit LinetypeTable(Object object) : Object(std::move(object)) {}

    [[nodiscard]] static std::optional<LinetypeTable> open(const Database& database, Mode mode);

    std::optional<ObjectId> find(std::string_view name) const;

    /// A pattern of dashes and, with negative lengths, gaps. The table must be open for write.
    [[nodiscard]] std::optional<ObjectId> add(std::string_view name, std::span<const double> pattern);
};

void set_linetype(Entity& entity, const ObjectId& linetype);

}  // namespace qorv::host
