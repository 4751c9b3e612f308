/*
 * Reads the two kinds of text that GML leaves unstructured, coordinate lists and system names.
 * Both readers are lenient: what cannot be read is passed over, not raised as an error.
 */
#include "geodata/gml_text.hpp"

#include <algorithm>

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::geodata {
namespace {

constexpr auto is_separator = [](char c) {
    return c == ' ' || c == ',' || c == '\n' || c == '\t' || c == '\r';
};

// Tries the token whole, the usual case. Two numbers joined by a no-break space fail that and are
// then split into two.
void add_numbers(std::vector<double>& numbers, std::string_view token) {
    if (const auto number = parse_float(token)) return numbers.push_back(*number);
    // This is the readers' hot loop, so rare blanks such as the no-break space are looked for only now.
    for (const std::string_view word : split_words(token)) {
        if (const auto number = parse_float(word)) numbers.push_back(*number);
    }
}

}  // namespace

std::vector<double> _nums(std::string_view text) {
    std::vector<double> numbers;
    numbers.reserve(text.size() / 6);  // few coordinates are written shorter
    // Each round skips a whole run of separators, so "1,, 2" gives two numbers and no empty token.
    for (auto at = text.begin(); (at = std::find_if_not(at, text.end(), is_separator)) != text.end();) {
        const auto end = std::find_if(at, text.end(), is_separator);
        add_numbers(numbers, {at, end});
        at = end;
    }
    return numbers;
}

std::optional<int> _epsg_from_srsname(std::string_view s) {
    constexpr std::string_view authority = "EPSG";
    for (std::size_t at; (at = s.find(authority)) != s.npos;) {
        // Steps over the authority and its colons; when nothing follows, the minimum leaves an
        // empty rest instead of overrunning.
        s.remove_prefix(std::min(s.find_first_not_of(':', at + authority.size()), s.size()));
        const std::string_view code = s.substr(0, s.find_first_not_of("0123456789")).substr(0, 5);
        // Too short a code sends the search on behind it: "EPSG:12 EPSG:2178" gives 2178. Four or
        // five digits always fit an int.
        if (code.size() >= 4) return static_cast<int>(*parse_integer(code));
    }
    return std::nullopt;
}

}  // namespace qorv::geodata
