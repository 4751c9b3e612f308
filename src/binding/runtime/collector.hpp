// The runtime's garbage collector.
#pragma once

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

/// Held while a large result is built, which the collector would search for cycles again and again.
class CollectorPause {
public:
    CollectorPause() : was_running_(PyGC_Disable() != 0) {}
    CollectorPause(const CollectorPause&) = delete;
    CollectorPause& operator=(const CollectorPause&) = delete;

    ~CollectorPause() {
        if (was_running_) PyGC_Enable();
    }

private:
    bool was_running_;
};

}  // namespace qorv::runtime
