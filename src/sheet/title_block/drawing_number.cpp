/*
 * Composes drawing numbers and keeps the last running number in one registry value. Reading and
 * writing both swallow failures, so a registry out of reach costs the user only the suggestion.
 */
#include "sheet/title_block/drawing_number.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "binding/runtime/guard.hpp"
#include "binding/runtime/registry.hpp"

namespace qorv::sheet::title_block {
namespace {

constexpr std::string_view FLAG_KEY = R"(Software\tarnix\QORV)";
constexpr std::string_view last_number_value = "LastDwgNum";

}  // namespace

std::string _zloz_numer(std::string_view prefix, std::string_view sep, std::int64_t numer, std::int64_t pad) {
    // The width is a minimum: 1234 with a pad of 3 stays 1234. It is raised to at least 1 because
    // fmt rejects a negative width.
    return fmt::format("{}{}{:0{}}", prefix, sep, numer, std::max<std::int64_t>(pad, 1));
}

std::int64_t _ostatni_numer() {
    return runtime::or_else([] { return runtime::RegistryKey::open(FLAG_KEY).integer(last_number_value); },
                            0);
}

void _zapisz_numer(std::int64_t n) {
    runtime::ignore_errors([&] { runtime::RegistryKey::create(FLAG_KEY).set_dword(last_number_value, n); });
}

}  // namespace qorv::sheet::title_block
