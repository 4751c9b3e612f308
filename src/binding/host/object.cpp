/*
 * Opens and closes database objects under a single owner. close empties the owner, so a second
 * close or the destructor after it does nothing.
 */
#include "binding/host/object.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

py::object open_mode(Mode mode) { return api("QxDb").attr(mode == Mode::Read ? "kForRead" : "kForWrite"); }

Object& Object::operator=(Object&& other) noexcept {
    if (this != &other) {
        // The object held so far must be closed first, as overwriting the reference would leave it
        // open.
        close();
        object_ = std::move(other.object_);
    }
    return *this;
}

bool Object::erase() { return is_ok(call("erase")); }

void Object::close() noexcept {
    if (!object_) return;
    runtime::clean_up([&] { call("close"); });
    object_ = py::object();
}

std::optional<Object> take_opened(const py::object& result) {
    py::object returned = runtime::item(result, 1);
    if (returned.is_none()) return std::nullopt;
    // Owned before the status is checked, so that the early return closes it.
    Object object(std::move(returned));
    if (!is_ok(runtime::item(result, 0))) return std::nullopt;
    return object;
}

}  // namespace qorv::host
