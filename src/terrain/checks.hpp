// What the self-tests of the terrain and road libraries share.
#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "binding/runtime/module.hpp"
#include "binding/runtime/selftest.hpp"

namespace qorv::terrain {

inline bool blisko(double a, double b, double eps = 1e-6) { return std::abs(a - b) < eps; }

/// A run of checks over the exported functions of one module.
class Checks : public runtime::SelfTest {
public:
    explicit Checks(runtime::Module module) : module_(std::move(module)) {}

    template <class Result = py::object, class... Arguments>
    Result run(const char* function, Arguments&&... arguments) const {
        return py::cast<Result>(module_.get(function)(std::forward<Arguments>(arguments)...));
    }

    void chk_close(const char* name, double got, double expected, double eps = 1e-6) {
        chk(name, blisko(got, expected, eps), got);
    }

    template <class Value>
    void chk_equal(const char* name, const Value& got, const std::type_identity_t<Value>& expected) {
        chk(name, got == expected, got);
    }

private:
    runtime::Module module_;
};

}  // namespace qorv::terrain
