// The questions at the command line. Each offers a default, which Enter keeps and which also stands in for
// an unreadable entry; none asks twice. They put their answer into `value` and are false after Escape, so
// that a series of them reads as one condition.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "binding/suite/stair_norms.hpp"

namespace qorv::stairs {

/// The default is `value` as it comes in.
[[nodiscard]] bool _pytaj_float(const suite::StairNorms& norms, std::string_view prompt, double& value);

/// The same for a count above zero.
[[nodiscard]] bool ask_steps(std::string_view prompt, int& value);

/// The position of the first key with which the entry begins. The first key is the default, and a notice
/// calls it `default_name`.
std::optional<std::size_t> ask_key(std::string_view prompt, const std::vector<std::string_view>& keys,
                                   std::string_view default_name);

template <class Value>
struct Option {
    std::string_view key;
    Value value;
};

template <class Value>
[[nodiscard]] bool _pytaj_wybor(std::string_view prompt, std::initializer_list<Option<Value>> opcje,
                                std::string_view default_name, Value& value) {
    std::vector<std::string_view> keys;
    for (const auto& option : opcje) keys.push_back(option.key);
    const auto chosen = ask_key(prompt, keys, default_name);
    if (chosen) value = opcje.begin()[*chosen].value;
    return chosen.has_value();
}

}  // namespace qorv::stairs
