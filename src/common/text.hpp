// UTF-8 text. Length, padding, trimming and letter case go by code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

/// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

bool is_utf8(std::string_view bytes);

/// The bytes with U+FFFD for each that belongs to no valid sequence.
std::string repair_utf8(std::string_view bytes);

std::size_t text_length(std::string_view text);

/// The first `count` code points.
std::string_view first_characters(std::string_view text, std::size_t count);

/// Without Unicode white space at either end.
std::string_view trim(std::string_view text);

/// Letter case for the Latin letters of Europe, Greek and Cyrillic; other characters stay.
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

/// Filled with blanks up to `width` code points.
std::string align_left(std::string_view text, std::size_t width);
std::string align_right(std::string_view text, std::size_t width);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// `from` must not be empty.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The fields between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The runs between white space.
std::vector<std::string_view> split_words(std::string_view text);

/// The first run between white space, which leaves the text with what follows it; empty when the text holds
/// white space alone.
std::string_view take_word(std::string_view& text);

template <class Range>
std::string join(const Range& parts, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& part : parts) {
        joined.append(before).append(part);
        before = separator;
    }
    return joined;
}

}  // namespace qorv
