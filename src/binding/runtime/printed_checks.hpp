// A self-test that prints as it goes, so that an error leaves the lines before it on the screen.
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "binding/runtime/program.hpp"

namespace qorv::runtime {

class PrintedChecks {
public:
    /// What stands before the name of a check.
    struct Marks {
        std::string_view passed;
        std::string_view failed;
    };

    explicit PrintedChecks(Marks marks = {"  OK ", "  FAIL "}) : marks_(marks) {}

    void chk(std::string_view name, bool passed) {
        ++tot_;
        if (passed) ++ok_;
        print_line(fmt::format("{}{}", passed ? marks_.passed : marks_.failed, name));
    }

    bool all_passed() const { return ok_ == tot_; }

    /// Prints the count, as in "26/26 OK"; true when every check passed.
    [[nodiscard]] bool finish() const {
        print_line(fmt::format("\n{}/{} OK", ok_, tot_));
        return all_passed();
    }

private:
    Marks marks_;
    int ok_ = 0;
    int tot_ = 0;
};

}  // namespace qorv::runtime
