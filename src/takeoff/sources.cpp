/*
 * Opens entities for measuring, either directly from a stored handle or through a COM document,
 * where the selected name is first turned into a handle.
 */
#include "takeoff/sources.hpp"

#include <utility>

#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/suite/texts.hpp"

namespace qorv::takeoff {

std::optional<host::Entity> open_source(std::string_view handle) {
    const auto id = host::_oid_z_handle(handle);
    return id ? host::open_entity(*id, host::Mode::Read) : std::nullopt;
}

void LazyCom::_ensure_com() {
    // Marked as tried before connecting, so a failure prints one message and later calls give
    // nothing without another try.
    if (std::exchange(tried_, true)) return;
    if (const auto failure = runtime::attempt([&] { document_ = host::_polacz_com(); }))
        host::print(suite::T(failure_key_, failure->message()));
}

std::optional<host::ComEntity> LazyCom::find(const host::EntityName& name) {
    _ensure_com();
    if (!document_) return std::nullopt;
    const auto handle = host::_handle_z_en(name);
    if (!handle) return std::nullopt;
    return runtime::or_nothing([&] { return document_->entity(*handle); });
}

}  // namespace qorv::takeoff
