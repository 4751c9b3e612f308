/*
 * Asks for a number, a step count or a keyword, and passes on an answer only if the question was
 * not cancelled.
 */
#include "stairs/prompts.hpp"

#include <fmt/format.h>

#include "binding/host/console.hpp"
#include "common/text.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

bool _pytaj_float(const suite::StairNorms& norms, std::string_view prompt, double& value) {
    // The default is written as the evaluator writes its figures, not as the other prompts do.
    const std::string shown = norms._fmt(value);
    const auto number = host::ask_number(prompt, shown, value, host::unreadable_notice(shown));
    if (number) value = *number;
    return number.has_value();
}

bool ask_steps(std::string_view prompt, int& value) {
    const auto count = host::_pytaj_int(prompt, value);
    // An excessive count raises here, before `value` is changed.
    if (count) value = checked_steps(static_cast<double>(*count));
    return count.has_value();
}

std::optional<std::size_t> ask_key(std::string_view prompt, const std::vector<std::string_view>& keys,
                                   std::string_view default_name) {
    const auto entry = host::ask_entry(prompt, to_upper(keys.front()));
    if (!entry) return std::nullopt;
    const std::string typed = to_lower(*entry);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key that fits wins: `dwubiegowy` matches `d`. A key that begins another one
        // must therefore come after it.
        if (typed.starts_with(keys[i])) return i;
    }
    // An empty entry takes the default silently; only an unknown word is reported.
    if (!typed.empty()) host::print(fmt::format("\n  (nieznana opcja — uzyto {})", default_name));
    return 0;
}

}  // namespace qorv::stairs
