// The owner of a chain of result buffers, for the binding's own files.
#pragma once

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

struct Chain {
    py::object first;

    ~Chain() {
        if (!first.is_none()) runtime::clean_up([&] { api("qxutRelRb")(first); });
    }
};

}  // namespace qorv::host
