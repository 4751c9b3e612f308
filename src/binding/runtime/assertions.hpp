// A self-test that ends at its first failed check.
#pragma once

#include <string>

#include "binding/runtime/python.hpp"
#include "common/errors.hpp"

namespace qorv::runtime {

/// Raises AssertionError unless the check holds. `seen`, if given, becomes its message, as Python prints it.
template <class... Seen>
void require(bool holds, const Seen&... seen) {
    if (!holds) throw AssertionError((std::string() + ... + to_text(py::cast(seen))));
}

/// The same, counting the checks that held.
class Assertions {
public:
    template <class... Seen>
    void require(bool holds, const Seen&... seen) {
        runtime::require(holds, seen...);
        ++passed_;
    }

    int passed() const { return passed_; }

private:
    int passed_ = 0;
};

}  // namespace qorv::runtime
