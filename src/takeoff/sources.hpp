// The ways to the entities that are measured: from a selection, from a stored handle, and through COM.
#pragma once

#include <optional>
#include <string_view>

#include "binding/host/com.hpp"
#include "binding/host/entity.hpp"
#include "binding/host/names.hpp"

namespace qorv::takeoff {

/// Open for read; nothing when the entity is gone or cannot be opened.
[[nodiscard]] std::optional<host::Entity> open_source(std::string_view handle);

/// One run's COM connection. It is tried once, at the first entity that needs it.
class LazyCom {
public:
    /// The text of the key, filled with the error, tells the user that COM is not available.
    explicit LazyCom(const char* failure_key) : failure_key_(failure_key) {}

    std::optional<host::ComEntity> find(const host::EntityName& name);

private:
    void _ensure_com();

    const char* failure_key_;
    bool tried_ = false;
    std::optional<host::ComDocument> document_;
};

}  // namespace qorv::takeoff
