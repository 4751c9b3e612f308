#include "terrain/model/xyz_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::terrain {
namespace {

/// Unicode's line boundaries in UTF-8; the last three are NEL and the line and paragraph separators.
constexpr std::string_view LINE_BREAKS[] = {"\r\n", "\n",   "\r",       "\v",           "\f",          "\x1C",
                                            "\x1D", "\x1E", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

/// Removes the first line and its break from the text.
std::string_view take_line(std::string_view& text) {
    const std::string_view whole = text;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        if (whole[at] >= ' ' && whole[at] <= '~') continue;
        for (const std::string_view line_break : LINE_BREAKS) {
            if (!whole.substr(at).starts_with(line_break)) continue;
            text.remove_prefix(at + line_break.size());
            return whole.substr(0, at);
        }
    }
    text = {};
    return whole;
}

// Nearly every point file is plain ASCII, where a byte is a character and a table says what it is. Only a
// line with other characters is read code point by code point; the rules that make fields and numbers of a
// line are the same template for both.
enum ByteKind : unsigned char {
    SPACE = 1,
    LINE_BREAK = 2,
    BEYOND_ASCII = 4,
    SEMICOLON = 8,
    TAB = 16,
    COMMA = 32,
};

constexpr std::array<unsigned char, 256> BYTE_KINDS = [] {
    std::array<unsigned char, 256> kinds{};
    kinds[' '] = kinds['\x1F'] = SPACE;
    kinds['\t'] = SPACE | TAB;
    for (const unsigned char line_break : {'\n', '\v', '\f', '\r', '\x1C', '\x1D', '\x1E'}) {
        kinds[line_break] = SPACE | LINE_BREAK;
    }
    for (std::size_t byte = 0x80; byte < kinds.size(); ++byte) kinds[byte] = BEYOND_ASCII;
    kinds[';'] = SEMICOLON;
    kinds[','] = COMMA;
    return kinds;
}();

unsigned char kind_of(char byte) { return BYTE_KINDS[static_cast<unsigned char>(byte)]; }

/// Which of the characters that choose how a line is split it holds, as kinds of bytes.
using Marks = unsigned char;

Marks marks_of(std::string_view line) {
    return (contains(line, ";") ? SEMICOLON : 0) | (contains(line, "\t") ? TAB : 0) |
           (contains(line, ",") ? COMMA : 0);
}

/// Whether any of eight bytes is one that the scan of a line must look at: a control character, a byte beyond
/// ASCII, a semicolon or a comma. A line of data has none but its break, so the scan takes eight bytes a
/// step.
bool holds_marks(std::uint64_t bytes) {
    constexpr std::uint64_t ONES = 0x0101010101010101, HIGH_BITS = 0x8080808080808080;
    // Whether any byte is below n, for n up to 128; a byte with its high bit set is found on its own.
    const auto below = [](std::uint64_t x, std::uint64_t n) { return (x - ONES * n) & ~x & HIGH_BITS; };
    const auto equal = [below](std::uint64_t x, char c) {
        return below(x ^ (ONES * static_cast<std::uint8_t>(c)), 1);
    };
    return ((bytes & HIGH_BITS) | below(bytes, ' ') | equal(bytes, ';') | equal(bytes, ',')) != 0;
}

/// The start of the text as far as it is a line of plain ASCII: up to its line break, a byte beyond ASCII or
/// the end of the text, and the kinds of the bytes on the way.
struct AsciiRun {
    std::size_t end = 0;
    Marks marks = 0;

    explicit AsciiRun(std::string_view text) {
        constexpr std::size_t STEP = sizeof(std::uint64_t);
        for (;;) {
            for (std::uint64_t bytes = 0; end + STEP <= text.size(); end += STEP) {
                std::memcpy(&bytes, text.data() + end, STEP);
                if (holds_marks(bytes)) break;
            }
            for (const std::size_t stop = std::min(text.size(), end + STEP); end < stop; ++end) {
                const unsigned char kind = kind_of(text[end]);
                if ((kind & (LINE_BREAK | BEYOND_ASCII)) != 0) return;
                marks |= kind;
            }
            if (end == text.size()) return;
        }
    }
};

struct AsciiWords {
    static std::string_view take(std::string_view& text) {
        const auto is_space = [](char byte) { return (kind_of(byte) & SPACE) != 0; };
        const auto start = std::ranges::find_if_not(text, is_space);
        const auto end = std::find_if(start, text.end(), is_space);
        const std::string_view word(start, end);
        text = {end, text.end()};
        return word;
    }
};

struct UnicodeWords {
    static std::string_view take(std::string_view& text) { return take_word(text); }
};

/// The numbers of a line that make its point: the first four, which is all that a point can use.
struct LineNumbers {
    std::array<double, 4> first{};
    std::size_t count = 0;  ///< four stands for four or more

    /// Whether further fields could still matter.
    bool read(std::string_view field, bool may_hold_commas) {
        // "nan" stays a number: dropped, it would shift the other columns into its place.
        const auto number = may_hold_commas && contains(field, ",")
                                ? parse_float(replace_all(field, ",", "."))
                                : parse_float(field);
        if (number) first[count++] = *number;
        return count < first.size();
    }
};

/// Hands `read` the fields between separators until it wants no more.
template <class Read>
void for_each_field(std::string_view line, char separator, Read read) {
    for (std::size_t at; read(line.substr(0, at = line.find(separator))) && at != line.npos;) {
        line.remove_prefix(at + 1);
    }
}

/// A comma separates only where nothing else does; elsewhere it is a decimal comma, or trails a word. Where
/// a comma separates, no field holds one, so every field may read its commas as decimal ones. `marks` are
/// those of the line before it was trimmed, which can only have lost a tab.
template <class Words>
LineNumbers numbers_of(std::string_view line, Marks marks) {
    LineNumbers numbers;
    line = trim(line);
    if (line.empty() || line.starts_with('#') || line.starts_with("//")) return numbers;
    const bool commas = (marks & COMMA) != 0;
    const auto read = [&numbers, commas](std::string_view field) { return numbers.read(field, commas); };
    if ((marks & SEMICOLON) != 0) {
        for_each_field(line, ';', read);
    } else if ((marks & TAB) != 0 && contains(line, "\t")) {
        for_each_field(line, '\t', read);
    } else {
        std::string_view rest = line;
        std::string_view word = Words::take(rest);
        if (rest.empty()) {  // a trimmed line of one word has no white space at all
            for_each_field(line, ',', read);
            return numbers;
        }
        do {
            if (commas) {  // and no semicolon, which the first rule would have taken
                word.remove_prefix(std::min(word.find_first_not_of(','), word.size()));
                word.remove_suffix(word.size() - (word.find_last_not_of(',') + 1));
            }
        } while (read(word) && !(word = Words::take(rest)).empty());
    }
    return numbers;
}

/// The numbers of the first line, which is removed from the text with its break.
LineNumbers numbers_of_first_line(std::string_view& text) {
    const AsciiRun run(text);
    if (run.end < text.size() && kind_of(text[run.end]) == BEYOND_ASCII) {
        const std::string_view line = take_line(text);
        return numbers_of<UnicodeWords>(line, marks_of(line));
    }
    const LineNumbers numbers = numbers_of<AsciiWords>(text.substr(0, run.end), run.marks);
    const bool two_byte_break = text.substr(run.end).starts_with("\r\n");
    text.remove_prefix(std::min(text.size(), run.end + (two_byte_break ? 2 : 1)));
    return numbers;
}

}  // namespace

PointFile parse_xyz_text(std::string_view text) {
    PointFile file;
    while (!text.empty()) {
        ++file.lines;
        const LineNumbers numbers = numbers_of_first_line(text);
        if (numbers.count < 3) continue;
        const bool numbered = numbers.count > 3;
        const std::size_t x = numbered ? 1 : 0;
        file.points.push_back({numbers.first[x], numbers.first[x + 1], numbers.first[x + 2]});
        file.numbered |= numbered;
    }
    return file;
}

}  // namespace qorv::terrain
