#include "binding/runtime/selftest.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "binding/runtime/program.hpp"
#include "common/text.hpp"

namespace qorv::runtime {

int SelfTest::passed() const { return static_cast<int>(std::ranges::count(checks_, true, &Check::passed)); }

std::vector<std::string> SelfTest::log() const {
    std::vector<std::string> lines;
    for (const Check& check : checks_) {
        lines.push_back((check.passed ? "  OK  " : " FAIL ") + check.name);
        if (!check.got.empty()) lines.back() += "  -> " + check.got;
    }
    return lines;
}

void SelfTest::finish_program(std::string_view title) const {
    print_line(join(log(), "\n"));
    print_line(fmt::format("{}: {} OK, {} FAIL", title, passed(), failed()));
    exit_program(failed() == 0 ? 0 : 1);
}

}  // namespace qorv::runtime
