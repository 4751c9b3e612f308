/*
 * Walks UTF-8 one code point at a time: front_of decodes the sequence at the front of a text, and
 * decoding, measuring, trimming and word splitting advance by the byte count it reports. A byte
 * that fits no sequence counts as one U+FFFD of one byte, so these walks move on whatever the
 * input. Letter case goes through UTF-32 and back. Functions that return views point into the
 * caller's text, which must outlive them.
 */
#include "common/text.hpp"

#include <algorithm>

namespace qorv {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t bytes;
};

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The code point that a non-empty text begins with.
CodePoint front_of(std::string_view text) {
    constexpr CodePoint invalid{U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1};
    // 80 to BF only continue a sequence, C0 and C1 could only begin overlong forms, and F5 upwards
    // would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return invalid;
    const std::size_t bytes = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < bytes) return invalid;
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t value = lead & (0x7Fu >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if (!is_continuation(byte)) return invalid;
        value = value << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    // Indexed by the byte count. A value below its entry would have fitted in fewer bytes, as the
    // zero in E0 80 80 would, and is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool is_surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < smallest[bytes] || value > 0x10FFFF || is_surrogate ? invalid : CodePoint{value, bytes};
}

/// The length of the valid UTF-8 that the bytes begin with.
std::size_t valid_run(std::string_view bytes) {
    const auto beyond_ascii = [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; };
    auto at = bytes.begin();
    while ((at = std::find_if(at, bytes.end(), beyond_ascii)) != bytes.end()) {
        const std::size_t sequence = front_of({at, bytes.end()}).bytes;
        // Beyond ASCII a valid sequence has at least two bytes, so a length of one marks an
        // invalid byte. A U+FFFD that is properly written in the text has three and passes.
        if (sequence == 1) break;
        at += static_cast<std::ptrdiff_t>(sequence);
    }
    return static_cast<std::size_t>(at - bytes.begin());
}

bool is_space(char32_t c) {
    if (c < 0x80) return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20);
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The bytes at the front of the text that are all white space, or all something else.
std::size_t leading_run(std::string_view text, bool of_space) {
    std::size_t bytes = 0;
    while (bytes < text.size()) {
        const CodePoint next = front_of(text.substr(bytes));
        if (is_space(next.value) != of_space) break;
        bytes += next.bytes;
    }
    return bytes;
}

/// Every `stride`-th code point from `first` to `last` is a capital; its small letter lies `shift` further.
struct Capitals {
    char32_t first, last, stride, shift;

    bool holds(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

// A stride of 2 serves alphabets where capitals and small letters alternate, such as U+0100 and
// U+0101. The gap between the second and third range leaves out the multiplication sign U+00D7,
// which is no letter.
constexpr Capitals capitals[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1}, {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Ș', U'Ț', 2, 1}, {U'Α', U'Ρ', 1, 32},
    {U'Σ', U'Ϋ', 1, 32}, {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32}, {U'Ґ', U'Ґ', 1, 1},
};

char32_t small_letter(char32_t c) {
    for (const Capitals& range : capitals) {
        if (range.holds(c)) return c + range.shift;
    }
    return c;
}

char32_t capital_letter(char32_t c) {
    for (const Capitals& range : capitals) {
        // Where c is smaller than the shift, the unsigned difference wraps to a huge value beyond
        // `last`, so the range does not hold it.
        if (range.holds(c - range.shift)) return c - range.shift;
    }
    return c;
}

std::string map_letters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string letters = decode_utf8(text);
    std::ranges::transform(letters, letters.begin(), map);
    return encode_utf8(letters);
}

std::string padding(std::string_view text, std::size_t width) {
    // Taking the smaller of the two keeps the unsigned difference from wrapping: a text already
    // wider than `width` gets no blanks and is not cut.
    return std::string(width - std::min(width, text_length(text)), ' ');
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const CodePoint next = front_of(text);
        decoded += next.value;
        text.remove_prefix(next.bytes);
    }
    return decoded;
}

std::string encode_utf8(std::u32string_view text) {
    constexpr char32_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t c : text) {
        int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        // For U+20AC two bytes follow: the lead is 0xE0 | 2, and the loop then adds 0x82 and 0xAC,
        // highest bits first.
        encoded += static_cast<char>(leads[following] | c >> 6 * following);
        while (following-- > 0) encoded += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    return encoded;
}

bool is_utf8(std::string_view bytes) { return valid_run(bytes) == bytes.size(); }

std::string repair_utf8(std::string_view bytes) {
    std::string repaired;
    // Each pass replaces the single byte behind the valid stretch and scans on from the next one.
    // A sequence cut short after E2 82 thus becomes two marks, the same count that decode_utf8
    // gives.
    for (std::size_t valid; (valid = valid_run(bytes)) < bytes.size(); bytes.remove_prefix(valid + 1)) {
        repaired.append(bytes.substr(0, valid)).append("\uFFFD");
    }
    repaired.append(bytes);
    return repaired;
}

std::size_t text_length(std::string_view text) { return decode_utf8(text).size(); }

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (; count > 0 && bytes < text.size(); --count) bytes += front_of(text.substr(bytes)).bytes;
    return text.substr(0, bytes);
}

std::string_view trim(std::string_view text) {
    const auto is_ascii_word = [](char byte) { return byte > ' ' && byte < '\x7F'; };
    // Printable ASCII at both ends leaves nothing to strip, and nothing is decoded. Bytes beyond
    // ASCII fail the test whether char is signed or not, and take the slower way.
    if (text.empty() || (is_ascii_word(text.front()) && is_ascii_word(text.back()))) return text;
    text.remove_prefix(leading_run(text, true));
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && is_continuation(text[start])) --start;
        const CodePoint last = front_of(text.substr(start));
        // The last sequence must also reach the end of the text. In C2 A0 A0 the first two bytes
        // are a no-break space, but the stray third counts as U+FFFD, so nothing is removed.
        if (!is_space(last.value) || start + last.bytes != text.size()) break;
        text.remove_suffix(last.bytes);
    }
    return text;
}

std::string to_lower(std::string_view text) { return map_letters(text, small_letter); }

std::string to_upper(std::string_view text) {
    // The replacement comes first because map_letters turns one code point into exactly one, and
    // here one letter becomes two.
    return map_letters(replace_all(text, "ß", "SS"), capital_letter);
}

std::string align_left(std::string_view text, std::size_t width) {
    return std::string(text).append(padding(text, width));
}

std::string align_right(std::string_view text, std::size_t width) {
    return padding(text, width).append(text);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search resumes behind each match, so inserted text is not searched again: "aa" to "b"
    // turns "aaa" into "ba". An empty `from` would match at the front without shortening the text,
    // and the loop would not end.
    for (std::size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        fields.push_back(text.substr(0, at));
    }
    // What follows the last separator is a field too, so an empty text yields one empty field.
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    // take_word skips leading white space first, so an empty word means that the text is used up.
    for (std::string_view word; !(word = take_word(text)).empty();) words.push_back(word);
    return words;
}

std::string_view take_word(std::string_view& text) {
    text.remove_prefix(leading_run(text, true));
    const std::string_view word = text.substr(0, leading_run(text, false));
    text.remove_prefix(word.size());
    return word;
}

}  // namespace qorv
