// The host's command line: messages and prompts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/point.hpp"

namespace qorv::host {

/// Prints the text as it is; a message brings its own leading line break.
void print(std::string_view text);

/// What a prompt gave. Most callers need only the value; some tell Enter from Escape.
template <class Value>
struct Reply {
    std::optional<Value> value;
    bool enter = false;  ///< Enter without input

    bool cancelled() const { return !value && !enter; }
};

// The host's own prompts, which show their text as it is.

enum class Blanks { EndEntry, Allowed };

/// The entry as typed, empty after Enter; nothing after Escape.
std::optional<std::string> get_string(std::string_view prompt, Blanks blanks = Blanks::EndEntry);

/// A line that may hold blanks, as typed. Escape acts as Enter.
std::string get_line(std::string_view prompt);

/// One of the blank-separated keywords, in full.
Reply<std::string> get_keyword(std::string_view prompt, std::string_view keywords);

/// With a base point the host draws a rubber band from it.
Reply<Point3> get_point(std::string_view prompt, std::optional<Point3> base = {});

// The suite's prompts, which start a new line and show their default: "\nWysokosc <500>: ". Each gives
// nothing after Escape, and none asks twice.

/// The entry without surrounding blanks; empty after Enter.
std::optional<std::string> ask_entry(std::string_view prompt, std::string_view shown_default,
                                     Blanks blanks = Blanks::EndEntry);

/// A number above zero. Any other entry silently gives the default.
std::optional<double> ask_positive(std::string_view prompt, double fallback);

/// A number of any sign. An unreadable entry gives the default, after printing `notice` if there is one.
std::optional<double> ask_number(std::string_view prompt, double fallback, std::string_view notice = {});

/// The same, for a caller that writes the default its own way.
std::optional<double> ask_number(std::string_view prompt, std::string_view shown_default, double fallback,
                                 std::string_view notice);

/// The usual `notice`, which names the default that is used instead.
std::string unreadable_notice(std::string_view shown_default);

/// A whole number above zero; a fraction is cut off. Zero or less silently gives the default; an unreadable
/// entry, one with a decimal comma too, gives it with the usual notice.
std::optional<std::int64_t> _pytaj_int(std::string_view prompt, std::int64_t fallback);

/// A point; nothing after Enter too.
std::optional<Point3> _pytaj_punkt(std::string_view prompt, std::optional<Point3> base = {});

}  // namespace qorv::host
