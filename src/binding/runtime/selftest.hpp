// The recorder of the self-tests that the modules carry, so that an installation can check itself.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

class SelfTest {
public:
    struct Check {
        std::string name;
        bool passed;
        std::string got;  ///< what a failed check saw, as Python prints it; may be empty
    };

    void chk(std::string name, bool passed) { checks_.push_back({std::move(name), passed, {}}); }

    /// `got` is anything that converts to a Python value.
    template <class Value>
    void chk(std::string name, bool passed, const Value& got) {
        checks_.push_back({std::move(name), passed, passed ? std::string() : shown(py::make_tuple(got)[0])});
    }

    const std::vector<Check>& checks() const { return checks_; }
    int total() const { return static_cast<int>(checks_.size()); }
    int passed() const;
    int failed() const { return total() - passed(); }

    /// One line a check: "  OK  name" or " FAIL name  -> got".
    std::vector<std::string> log() const;

    /// What a library's `selftest` returns.
    std::tuple<int, int, std::vector<std::string>> result() const { return {passed(), failed(), log()}; }

    /// A library started as a program: prints the log and "<title>: 15 OK, 0 FAIL", and exits with 0 or 1.
    [[noreturn]] void finish_program(std::string_view title) const;

private:
    static std::string shown(const py::object& got) {
        return got.is_none() ? std::string() : runtime::repr(got);
    }

    std::vector<Check> checks_;
};

}  // namespace qorv::runtime
