#include "terrain/model/xyz_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "common/number_text.hpp"
#include "common/text.hpp"

namespace qorv::terrain {
namespace {

// Nearly every point file is plain ASCII, where a byte is a character and a table says what it is. A line
// with other characters is split at the sequences of bytes that encode white space beyond ASCII as well; the
// rules that make fields and numbers of a line are the same template for both.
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

constexpr std::uint64_t ONES = 0x0101010101010101, HIGH_BITS = 0x8080808080808080;

/// Whether any of eight bytes is below n, for n up to 128; a byte with its high bit set never counts as
/// below.
constexpr std::uint64_t any_below(std::uint64_t x, std::uint64_t n) {
    return (x - ONES * n) & ~x & HIGH_BITS;
}

constexpr std::uint64_t any_equal(std::uint64_t x, unsigned char c) { return any_below(x ^ (ONES * c), 1); }

// The bytes beyond ASCII that end the line breaks beyond ASCII: NEL is C2 85, the line and paragraph
// separators E2 80 A8 and E2 80 A9.
constexpr unsigned char NEL_END = 0x85, LINE_SEPARATOR_END = 0xA8, PARAGRAPH_SEPARATOR_END = 0xA9;

/// Whether any of eight bytes is one that the scan of a line must look at: a control character, and a
/// semicolon, a comma or a byte beyond ASCII until the line is known to hold one. Beyond ASCII, only the last
/// byte of a line break is looked at, so that a line of no-break spaces or of Polish words is taken eight
/// bytes a step as well. A line of data has none of these but its break.
bool holds_marks(std::uint64_t bytes, Marks seen) {
    std::uint64_t found = any_below(bytes, ' ');
    if ((seen & SEMICOLON) == 0) found |= any_equal(bytes, ';');
    if ((seen & COMMA) == 0) found |= any_equal(bytes, ',');
    if ((seen & BEYOND_ASCII) == 0) return (found | (bytes & HIGH_BITS)) != 0;
    return (found | any_equal(bytes, NEL_END) | any_equal(bytes, LINE_SEPARATOR_END) |
            any_equal(bytes, PARAGRAPH_SEPARATOR_END)) != 0;
}

/// Where the text's first line ends, how long its break is, and the kinds of the bytes on the way. The line
/// ends at the first of the line breaks of Unicode, as bytes: "\r\n", "\n", "\r", "\v", "\f", 1C to 1E,
/// NEL and the line and paragraph separators.
struct LineScan {
    std::size_t end = 0;
    std::size_t break_size = 0;
    Marks marks = 0;

    explicit LineScan(std::string_view text) {
        constexpr std::size_t STEP = sizeof(std::uint64_t);
        const auto byte_at = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        for (;;) {
            for (std::uint64_t bytes = 0; end + STEP <= text.size(); end += STEP) {
                std::memcpy(&bytes, text.data() + end, STEP);
                if (holds_marks(bytes, marks)) break;
            }
            for (const std::size_t stop = std::min(text.size(), end + STEP); end < stop; ++end) {
                const unsigned char byte = byte_at(end), kind = kind_of(text[end]);
                if ((kind & LINE_BREAK) != 0) {
                    break_size = byte == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
                    return;
                }
                if (byte == NEL_END && end >= 1 && byte_at(end - 1) == 0xC2) {
                    --end;
                    break_size = 2;
                    return;
                }
                if ((byte == LINE_SEPARATOR_END || byte == PARAGRAPH_SEPARATOR_END) && end >= 2 &&
                    byte_at(end - 2) == 0xE2 && byte_at(end - 1) == 0x80) {
                    end -= 2;
                    break_size = 3;
                    return;
                }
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

/// The length of the white space beyond ASCII that the bytes begin with, 0 for anything else: the encodings
/// of NEL, the no-break space, the Ogham space mark, the spaces U+2000 to U+200A, the line and paragraph
/// separators, the narrow no-break space, the medium mathematical space and the ideographic space. No other
/// sequence, valid or not, decodes to white space, and none of these can begin inside another character.
std::size_t wide_space_at(std::string_view text) {
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    switch (at(0)) {
        case 0xC2: return at(1) == 0x85 || at(1) == 0xA0 ? 2 : 0;
        case 0xE1: return at(1) == 0x9A && at(2) == 0x80 ? 3 : 0;
        case 0xE2: {
            const unsigned char last = at(2);
            if (at(1) == 0x80)
                return (last >= 0x80 && last <= 0x8A) || last == 0xA8 || last == 0xA9 || last == 0xAF ? 3 : 0;
            return at(1) == 0x81 && last == 0x9F ? 3 : 0;
        }
        case 0xE3: return at(1) == 0x80 && at(2) == 0x80 ? 3 : 0;
        default: return 0;
    }
}

/// The words of a line with characters beyond ASCII, split at white space as `take_word` splits them, byte by
/// byte: a byte of ASCII by its kind, the others by the sequence that they begin.
struct UnicodeWords {
    /// The length of the white space that the bytes begin with.
    static std::size_t space_at(std::string_view text) {
        if (static_cast<unsigned char>(text.front()) < 0x80) return (kind_of(text.front()) & SPACE) != 0;
        return wide_space_at(text);
    }

    static std::string_view take(std::string_view& text) {
        std::size_t start = 0;
        for (std::size_t space; start < text.size() && (space = space_at(text.substr(start))) != 0;)
            start += space;
        std::size_t end = start;
        while (end < text.size() && space_at(text.substr(end)) == 0) ++end;
        const std::string_view word = text.substr(start, end - start);
        text.remove_prefix(end);
        return word;
    }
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
    const LineScan scan(text);
    const std::string_view line = text.substr(0, scan.end);
    const LineNumbers numbers = (scan.marks & BEYOND_ASCII) != 0 ? numbers_of<UnicodeWords>(line, scan.marks)
                                                                 : numbers_of<AsciiWords>(line, scan.marks);
    text.remove_prefix(std::min(text.size(), scan.end + scan.break_size));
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
